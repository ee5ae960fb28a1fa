/*
 * Checks how webPageOf makes a page of a text: a complete page passes through, and other text goes
 * into a wrapper.
 */
#include "views/widgets/WebPage.h"

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

TEST(WebPage, WrapsATextThatIsNoPageOfItsOwn)
{
    const QString wrapped = "<!DOCTYPE HTML><html><body>%1</body></html>";
    // The last two cases show that the first [content] mark alone is filled, and that a wrapper
    // without one drops the text.
    const struct
    {
        QString text;
        QString wrapper;
        QString page;
    } cases[] = {
        {{}, {}, wrapped.arg("")},
        {"<b>Vis</b>", {}, wrapped.arg("<b>Vis</b>")},
        {"<!DOCTYPE HTML><html><script>x</script></html>",
         {},
         "<!DOCTYPE HTML><html><script>x</script></html>"},
        // Only the lower-case tag makes a page.
        {"<HTML><BODY>Vis</BODY></HTML>", {}, wrapped.arg("<HTML><BODY>Vis</BODY></HTML>")},
        {"Vis", "<p>[content]</p><p>[content]</p>", "<p>Vis</p><p>[content]</p>"},
        {"Vis", "<p>geen plek</p>", "<p>geen plek</p>"},
    };
    for (const auto &[text, wrapper, page] : cases) {
        // An empty wrapper stands for leaving the argument out, which tests the default.
        const QString made = wrapper.isEmpty() ? webPageOf(text) : webPageOf(text, wrapper);
        EXPECT_EQ(made, page) << text.toStdString();
    }
}

} // namespace
