/*
 * Keeps the buttons of a footer and works out their order and widths. The back and contact buttons
 * are fixed members, the added ones a list; buttons() joins them into one row and pairs each with
 * the percentage that shares() gives for the same position.
 */
#include "views/browse/DetailFooter.h"

#include <numeric>

using namespace Qt::StringLiterals;

namespace kelvaro {

DetailFooter::DetailFooter()
    : m_back{u"btnBack"_s, u"Terug"_s}
    , m_contact{u"btnContact"_s, u"Contact"_s}
{
}

void DetailFooter::addButton(const Button &button)
{
    // Adding A and then B gives contact, B, A. The list may move its elements here, so a pointer
    // that find returned for an added button must not be kept across this call.
    m_added.prepend(button);
}

// The fixed buttons win over an added one of the same name; among added namesakes the newest is
// found.
DetailFooter::Button *DetailFooter::find(const QString &name)
{
    if (name == m_back.name)
        return &m_back;
    if (name == m_contact.name)
        return &m_contact;
    for (Button &button : m_added) {
        if (button.name == name)
            return &button;
    }
    return nullptr;
}

void DetailFooter::setVisible(const QString &name, bool visible)
{
    if (Button *button = find(name))
        button->visible = visible;
}

void DetailFooter::setButtonWidths(bool backShown)
{
    m_backShown = backShown;
    m_back.visible = backShown;
}

QList<double> DetailFooter::shares(qsizetype added, bool backShown)
{
    // With back shown and nothing added, 25 and 100 make 125 and are scaled to 20 and 80. With one
    // added, 25 and twice 33.3 make 91.7, and the rest stays empty.
    const double share = added == 0 ? 100.0 : 100.0 / double(added + (backShown ? 2 : 1));
    QList<double> percents;
    if (backShown)
        percents.append(25);
    percents.append(QList<double>(added + 1, share));
    // Percent widths that add up to more than the row are scaled down together.
    const double sum = std::accumulate(percents.begin(), percents.end(), 0.0);
    if (sum > 100) {
        for (double &percent : percents)
            percent *= 100 / sum;
    }
    return percents;
}

QList<FooterButton> DetailFooter::buttons() const
{
    QList<const Button *> row;
    if (m_backShown)
        row.append(&m_back);
    row.append(&m_contact);
    for (const Button &button : m_added)
        row.append(&button);

    // Both calls use the same m_backShown and count, so percents and row have equal length and
    // order.
    const QList<double> percents = shares(m_added.size(), m_backShown);
    QList<FooterButton> buttons;
    for (qsizetype index = 0; index < row.size(); ++index) {
        const Button &button = *row[index];
        buttons.append({button.name, button.text, button.attention, button.enabled, button.visible,
                        percents[index]});
    }
    return buttons;
}

} // namespace kelvaro
