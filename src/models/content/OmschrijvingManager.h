#pragma once

#include <QStringList>

namespace kelvaro {

/// Splits a description into three lines of at most MAX_LENGTH_OMSCHRIJVING characters, word by
/// word. A line that a word does not fit closes for good; words beyond the third line are dropped.
class OmschrijvingManager
{
public:
    static constexpr quint32 MAX_LENGTH_OMSCHRIJVING = 45;

    /// An absent text gives three empty lines.
    void fillTextLines(const QString &text);

    const QString &textLine1() const { return m_lines[0]; }
    const QString &textLine2() const { return m_lines[1]; }
    const QString &textLine3() const { return m_lines[2]; }

private:
    QStringList m_words;
    QString m_lines[3];
};

} // namespace kelvaro
