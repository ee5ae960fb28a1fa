#include <QFile>
#include <QRegularExpression>

#include <gmock/gmock.h>

using namespace testing;

namespace {

/// The names of a table of the theme, in the order written, as the file holds them: a name given
/// twice is in it twice, where the object that QML makes of it keeps only the last.
QStringList namesOfTable(const QString &theme, const QString &table)
{
    const qsizetype start = theme.indexOf("property var " + table + ": ({");
    const qsizetype end = theme.indexOf("})", start);
    if (start < 0 || end < 0)
        return {};
    static const QRegularExpression name(R"re("(\w+)"\s*:\s*\{)re");
    QStringList names;
    for (const auto &match : name.globalMatch(theme.mid(start, end - start)))
        names.append(match.captured(1));
    return names;
}

TEST(ThemeTest, EveryStyleNameIsGivenOnce)
{
    QFile file(":/qt/qml/Kelvaro/views/theme/Theme.qml");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString theme = QString::fromUtf8(file.readAll());
    for (const char *table : {"styles", "rowStyles"}) {
        const QStringList names = namesOfTable(theme, table);
        ASSERT_THAT(names, Not(IsEmpty())) << table;
        QStringList twice;
        for (const QString &name : names) {
            if (names.count(name) > 1 && !twice.contains(name))
                twice.append(name);
        }
        EXPECT_THAT(twice, IsEmpty()) << table;
    }
}

} // namespace
