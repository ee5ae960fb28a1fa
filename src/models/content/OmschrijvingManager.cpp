/*
 * Wraps a description word by word into three lines, trimming each word and then each finished
 * line.
 */
#include "models/content/OmschrijvingManager.h"

#include "utils/Text.h"

namespace kelvaro {

void OmschrijvingManager::fillTextLines(const QString &text)
{
    m_words = text.isNull() ? QStringList() : text.split(u' ');
    QString lines[3];
    qsizetype open = 0;
    for (const QString &untrimmed : std::as_const(m_words)) {
        const QString word = Text::trim(untrimmed);
        // The space to be added is not counted: 41 characters plus a word of 4 gives 45 and fits,
        // since the final trim removes that space. A word above 45 closes all three lines.
        while (open < 3 && lines[open].size() + word.size() > MAX_LENGTH_OMSCHRIJVING)
            ++open;
        if (open == 3)
            break;
        lines[open] += word + u' ';
    }
    for (int i = 0; i < 3; ++i)
        m_lines[i] = Text::trim(lines[i]);
}

} // namespace kelvaro
