/*
 * Checks the AMF packet reader and writer, and the encoding and decoding of remoting calls built
 * on them. Recorded packets from the fixtures pin the exact bytes, while short hexadecimal values,
 * wrapped in a minimal packet, go through the types one by one. Malformed input must end in a
 * FormatError from the reader, which the layer above turns into a fault. The last test sends
 * values through the writer and back through the reader.
 */
#include "platform/remoting/AmfPacket.h"
#include "platform/remoting/RemotingMessages.h"
#include "support/Testing.h"

namespace {

using namespace platform;
using testing::HasSubstr;
using testing::ThrowsMessage;
using List = QVariantList;

QVariant object(const QString &alias, const QStringList &names, const List &values)
{
    return QVariant::fromValue(amf::Object{alias, names, values});
}

/// Reads one value, given in hexadecimal.
QVariant read(const QByteArray &hex)
{
    // The prefix is version 3, no headers, one message, an empty target, an empty response name
    // and the length ffffffff, which stands for unknown. No case has to state its own length that
    // way. fromHex skips the spaces, so the cases can group their bytes freely.
    return amf::readPacket(QByteArray::fromHex("0003 0000 0001 0000 0000 ffffffff" + hex))[0].body;
}

// Gives two digits for one byte, so the numbers passed in must stay below 256.
QByteArray hex(int byte)
{
    return QByteArray(1, static_cast<char>(byte)).toHex();
}

// The fixtures answer call number 1. std::get throws if the answer decodes to a fault, which fails
// the test.
QVariant resultOf(const QString &file)
{
    return std::get<QVariant>(decodeAnswer(support::fixture("wire/" + file), 1));
}

TEST(Amf, WritesTheRequestThatAGatewayAccepted)
{
    // The call number and the id are fixed because the packet is compared byte for byte. One
    // argument is signed and the other unsigned, and both must come out as the recorded numbers.
    EXPECT_EQ(encodeCall({"amfphp", "ContentService", "getAfbeelding", {7, 2U}}, 1,
                         "00000000-0000-4000-8000-000000000001"),
              support::fixture("wire/picture-request.amf"));
}

TEST(Amf, ReadsTheAnswersOfAGateway)
{
    EXPECT_EQ(resultOf("picture.amf"),
              object("PictureVO", {"picture"}, {QByteArray::fromHex("00ff0702")}));
    EXPECT_EQ(resultOf("empty-list.amf"), QVariant(List()));
    EXPECT_EQ(resultOf("failure-text.amf"), QVariant("EXCEPTION: geen tabel"));

    const QStringList names{"lokatie_id", "benaming"};
    const List records = resultOf("records.amf").toList();
    ASSERT_EQ(records, (List{object("vo.LokatieVO", names, {"1", "Oosterhaven"}),
                             object("vo.LokatieVO", names, {2, "Café ’t Baken"}),
                             object("vo.LokatieVO", names, {300000000.0, ""})}));
    // A null and an empty QString compare equal, so the comparison above cannot tell whether the
    // empty text stayed a text.
    EXPECT_FALSE(records[2].value<amf::Object>().value("benaming").toString().isNull());

    const auto fault = std::get<RemotingFault>(decodeAnswer(support::fixture("wire/fault.amf"), 1));
    EXPECT_EQ(fault.code, "12");
    EXPECT_EQ(fault.text, "Bestand ontbreekt");
    EXPECT_EQ(fault.detail, "");
}

TEST(Amf, ACutOffAnswerOrThatOfAnotherCallIsAFault)
{
    const auto codeOf = [](const QByteArray &bytes, quint32 number) {
        return std::get<RemotingFault>(decodeAnswer(bytes, number)).code;
    };
    for (const QString name : {"picture", "records", "empty-list", "failure-text", "fault"}) {
        QByteArray bytes = support::fixture("wire/" + name + ".amf");
        // The packet is whole here, but it answers call 1 and is asked for as the answer to call
        // 2.
        EXPECT_EQ(codeOf(bytes, 2), "Client.Malformed");

        bytes.replace(21, 4, "\xff\xff\xff\xff"); // The message's length would give the cut away.
        // Tries each proper prefix, from no bytes at all to all but the last one.
        for (qsizetype length = 0; length < bytes.size(); ++length)
            ASSERT_EQ(codeOf(bytes.left(length), 1), "Client.Malformed") << length;
    }
}

// After the marker 11 a value is in AMF3, where the lowest bit of a length tells an inline value
// (1) from a reference (0). So 09 09 01 is an array of 9 >> 1 = 4 items without named keys. In
// 060361 0601 060362 0602 the last text is reference 1, which is "b": the empty text takes no
// place in the table. Integers have 29 bits with a sign, so 04ffffffff is -1 and 04bfffffff is
// 268435455.
TEST(Amf, ReadsEveryType)
{
    const QVariant date = QDateTime::fromMSecsSinceEpoch(1000, Qt::UTC);
    const QVariant a1 = object({}, {"a"}, {1});
    // The first cases are AMF0: 0a00000005 announces five items, and the date 408f400000000000 is
    // the double 1000, in milliseconds. A date that is not a number becomes an invalid value. A
    // keyed array turns into a list if its keys are 0, 1 and so on, and otherwise into an object
    // without alias. A value that refers to a container still being read is expected as an invalid
    // value, since a QVariant cannot hold itself.
    const std::pair<QByteArray, QVariant> cases[] = {
        {"0a00000005 05 06 0d 0101 003ff8000000000000", List{{}, {}, {}, true, 1.5}},
        {"0a00000003 02000161 0c0000000162 0f0000000163", List{"a", "b", "c"}},
        {"0b 408f400000000000 0000", date},
        {"0b 7ff8000000000000 0000", {}},
        {"0a00000002 03 000161 003ff0000000000000 000009 070001", List{a1, a1}},
        {"10 000154 000161 05 000009", object("T", {"a"}, List(1))},
        {"08 00000000 000130 0101 000131 0100 000009", List{true, false}},
        {"08 00000001 000161 110401 000009", a1},
        // PHP arrays may have the key "": only before the end marker does an empty name end them.
        {"03 0000 05 000161 0101 000009", object({}, {"", "a"}, List{{}, true})},
        {"08 00000002 000130 0101 0000 0100 000009", object({}, {"0", ""}, List{true, false})},
        {"10 000154 0000 03000009 000009", object("T", {""}, {object({}, {}, {})})},
        {"11 090901 00 01 02 03", List{{}, {}, false, true}},
        {"11 090701 04ffffffff 04bfffffff 048100", List{-1, 268435455, 128}},
        {"11 090901 060361 0601 060362 0602", List{"a", "", "b", "b"}},
        {"11 090901 070361 0b0362 0801408f400000000000 0806", List{"a", "b", date, date}},
        {"11 090501 0a0b01 0361 0401 01 0a01 00 0401 01", List{a1, a1}},
        {"11 0a1b 0354 0361 0401 0362 0402 01", object("T", {"a", "b"}, {1, 2})},
        {"11 0903 0361 0401 01 0402", object({}, {"a", "0"}, {1, 2})},
        {"11 0d0500 ffffffff 00000002", List{-1, 2}},
        {"11 0e0500 ffffffff 00000002", List{4294967295.0, 2}},
        {"11 0f0300 3ff8000000000000", List{1.5}},
        {"11 100300 032a 0401", List{1}},
        {"11 110300 060361 0401", a1},
        {"11 0a07 43" + QByteArray("flex.messaging.io.ArrayCollection").toHex() + "090301 0401",
         List{1}},
        {"11 0a07 3b" + QByteArray("flex.messaging.io.ObjectProxy").toHex() + "0a1301 0361 0401",
         a1},
        // Cycles.
        {"11 090501 0900 0401", List{{}, 1}},
        {"03 000161 070000 000009", object({}, {"a"}, List(1))},
    };
    for (const auto &[bytes, value] : cases)
        EXPECT_EQ(read(bytes), value) << bytes.constData();
    // The comparison in the loop would accept a null text for an empty one, so this is checked
    // apart.
    EXPECT_FALSE(read("020000").toString().isNull());
}

TEST(Amf, SkipsHeaders)
{
    // One header named "h" with a null value stands before the message "t", whose two bytes 0101
    // are true. The reader must step over the header exactly to find the message.
    const auto bytes = QByteArray::fromHex("0000 0001 000168 00 00000001 05"
                                           "0001 000174 0000 00000002 0101");
    EXPECT_EQ(amf::readPacket(bytes).value(0).body, QVariant(true));
}

TEST(Amf, RefusesHostileData)
{
    // Each list holds the one before it by reference: twice to multiply, once to nest.
    QByteArray bomb = "11 09 51 01 090101";
    // The outer array is reference 0 and the empty one in it is 1, so step i refers to the array
    // just before it. Each step doubles the size when written out: 39 steps make 2^39 empty arrays
    // from a few hundred bytes. 2 * i stays below 128 and so fits one byte.
    for (int i = 1; i < 40; ++i)
        bomb += "090501" + ("09" + hex(2 * i)).repeated(2);
    QByteArray chain = "0a00000064 0a00000000";
    // In AMF0 a reference is a two-byte index, here 00 and i. The bytes themselves nest only two
    // deep, but following the references goes about a hundred deep, so the depth limit must count
    // those too.
    for (int i = 1; i < 100; ++i)
        chain += "0a00000001 0700" + hex(i);
    // 818001 decodes to 16385, or 8192 items, and 888001 to 131073, or a text of 65536 characters.
    // The text is followed by 8191 references to it, so some 80 kB stand for 512 Mi characters.
    const QByteArray textBomb = "11 09 818001 01 06 888001" + QByteArray("61").repeated(65536)
                                + QByteArray("0600").repeated(8191);

    // The first group claims far more items or bytes than follow, so a count must be checked
    // against the remaining input before memory is set aside for it. The deep cases would exhaust
    // the stack of a recursive reader without a limit.
    const std::pair<QByteArray, const char *> cases[] = {
        {"0a ffffffff", "too early"},
        {"0c ffffffff", "too early"},
        {"11 06 ffffffff", "too early"},
        {"11 0c ffffffff", "too early"},
        {"11 09 ffffffff 01", "too early"},
        {"11 0a fffffff3 01", "too early"},
        {"11 0f ffffffff 00", "too early"},
        {"11 11 ffffffff 00", "too early"},
        {QByteArray("0a00000001").repeated(100000), "too deeply"},
        {QByteArray("03000161").repeated(100000), "too deeply"},
        {"11" + QByteArray("090301").repeated(100000), "too deeply"},
        {chain, "too deeply"},
        {bomb, "too far"},
        {textBomb, "too far"},
        {"070000", "reference"},
        {"11 0600", "reference"},
        {"11 0900", "reference"},
        {"11 0a01", "reference"},
        {"04", "unknown"},
        {"11 12", "unknown"},
        {"11 0a07 0354", "unknown"},
    };
    for (const auto &[bytes, reason] : cases) {
        EXPECT_THAT([&bytes = bytes] { read(bytes); },
                    ThrowsMessage<amf::FormatError>(HasSubstr(reason)))
            << bytes.left(40).constData();
    }
}

TEST(Amf, ReadsWhatItWrites)
{
    // Returns the body of the first message, so target and response name do not matter here.
    const auto roundTrip = [](const QVariant &value) {
        return amf::readPacket(amf::writePacket({"t", "r", value}))[0].body;
    };
    List values{{},
                true,
                0.25,
                "",
                "€",
                "€",
                QByteArray("\0\1", 2),
                support::at("2026-06-17 10:00:00"),
                object("A", {"x"}, {1}),
                object("B", {"x"}, {"x"}),
                object("A", {"x"}, {3})};
    // These are the edges of the variable-length integer: it grows a byte after 7, 14 and 21 bits.
    // With its sign it ends at 2^28 - 1 and -2^28, so 268435456 and ~(1 << 28) = -268435457 no
    // longer fit and have to travel as doubles.
    for (const int bits : {7, 14, 21, 22, 28, 32}) {
        for (const qint64 number : {(1LL << bits) - 1, 1LL << bits, -(1LL << bits), ~(1LL << bits)})
            values.append(number);
    }
    EXPECT_EQ(roundTrip(values), QVariant(values));
    // A null text is written as null and returns as an invalid value, unlike the empty text in the
    // list above.
    EXPECT_EQ(roundTrip(QString()), QVariant());
    EXPECT_EQ(roundTrip(QStringList{"a", "b"}), QVariant(List{"a", "b"}));
    EXPECT_EQ(roundTrip(QVariant::fromValue(QList<quint32>{1, 2})), QVariant(List{1, 2}));
}

} // namespace
