/*
 * Checks how a record's fields are written from loosely typed values, read back, and copied
 * between records. A sample record describes its fields in a static type, and the tests reach the
 * members through that type by name or in a loop. Writing converts or refuses a value, while
 * copying passes the member on unchanged.
 */
#include "platform/record/Record.h"

#include "support/Testing.h"

#include <array>
#include <cmath>

using namespace platform::record;
using namespace Qt::StringLiterals;

namespace {

// The defaults differ from most values the tests write, so a write that did nothing would be
// noticed.
struct Sample : Record
{
    quint32 id = 5;
    double price = 0;
    QString text = "initial";
    QByteArray picture;
    std::array<QString, 2> names;

    static const Type &type()
    {
        // Built once, on first use. An array element has no member pointer, so the last field gets
        // an accessor function instead; names[0] belongs to no field.
        static const auto type = Type::of<Sample>(
            "Sample", {{"id", &Sample::id},
                       {"price", &Sample::price},
                       {"text", &Sample::text},
                       {"picture", &Sample::picture},
                       Field::of<Sample>(
                           "name_2", [](auto &sample) -> auto & { return sample.names[1]; })});
        return type;
    }
};

TEST(RecordTest, ValuesConvertToTheFieldsType)
{
    // An empty or missing value makes a whole number 0, not its default 5. Text that is no number
    // is accepted for a price but reads back as no value. A text field keeps empty text apart from
    // a missing value.
    const struct
    {
        const char *field;
        QVariant given;
        QVariant bound;
    } cases[] = {
        {"id", "12", 12},
        {"id", 300000000.0, 300000000},
        {"id", "", 0},
        {"id", {}, 0},
        {"price", "12.5", 12.5},
        {"price", "op aanvraag", {}},
        {"text", 300000000.0, "300000000"},
        {"text", 7, "7"},
        {"text", "", ""},
        {"text", QString(), ""},
        {"text", {}, {}},
        {"picture", QByteArray("\0\xff", 2), QByteArray("\0\xff", 2)},
        {"picture", "", {}},
    };
    for (const auto &[name, given, bound] : cases) {
        SCOPED_TRACE(name + testing::PrintToString(given));
        Sample sample;
        const Field *field = Sample::type().field(name);
        ASSERT_TRUE(field->write(sample, given));
        EXPECT_EQ(field->read(sample), bound);
    }
}

TEST(RecordTest, AValueOfAnotherShapeDoesNotFit)
{
    // A whole number is stricter than a price: "twaalf" is refused, and so are -1 and 1e12, which
    // lie outside 0 to 4294967295.
    const std::pair<const char *, QVariant> cases[] = {
        {"id", "twaalf"},          {"id", -1},       {"id", 1e12}, {"price", QByteArray("1")},
        {"text", QVariantList{1}}, {"picture", 1.5},
    };
    for (const auto &[name, given] : cases) {
        Sample sample;
        EXPECT_FALSE(Sample::type().field(name)->write(sample, given))
            << name << testing::PrintToString(given);
    }
}

TEST(RecordTest, ACopyTakesEveryValueAsItIs)
{
    // What a value would lose on its way through a bound value: no number, absent against empty.
    Sample source;
    // Zero differs from the default 5 in the target, so the copy is visible.
    source.id = 0;
    source.price = std::nan("");
    source.text = QString();
    source.picture = QByteArray(4096, '\x07');
    source.names = {u"een"_s, u""_s};
    Sample target;
    target.text = u"kept"_s;
    target.names = {u"blijft"_s, QString()};
    // Copies only what the type lists, so names[0] must keep the target's "blijft".
    for (const Field &field : Sample::type().fields())
        field.copy(source, target);

    EXPECT_EQ(target.id, 0u);
    EXPECT_TRUE(std::isnan(target.price));
    EXPECT_TRUE(target.text.isNull());
    // Shared, not copied: a kind's record holds the very thumbnails of its general row.
    EXPECT_EQ(target.picture.constData(), source.picture.constData());
    EXPECT_EQ(target.names[0], u"blijft"_s);
    // The target held a null text here, so an empty one that is not null must have come from the
    // source.
    EXPECT_FALSE(target.names[1].isNull());
    EXPECT_TRUE(target.names[1].isEmpty());
}

} // namespace
