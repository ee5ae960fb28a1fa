#include "platform/record/Record.h"

#include "support/Testing.h"

using namespace platform::record;

namespace {

struct Sample : Record
{
    quint32 id = 5;
    double price = 0;
    QString text = "initial";
    QByteArray picture;

    static const Type &type()
    {
        static const auto type = Type::of<Sample>("Sample", {{"id", &Sample::id},
                                                             {"price", &Sample::price},
                                                             {"text", &Sample::text},
                                                             {"picture", &Sample::picture}});
        return type;
    }
};

TEST(RecordTest, ValuesConvertToTheFieldsType)
{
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

} // namespace
