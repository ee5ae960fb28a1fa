#pragma once

#include <QList>
#include <QString>
#include <QtQml/qqml.h>

#include <functional>

namespace kelvaro {

struct FooterButton;

/// The buttons of a detail screen's footer: the back and the contact button, then those that the
/// screen adds, each new one directly after the contact button.
class DetailFooter
{
public:
    struct Button
    {
        QString name;
        QString text;
        bool attention = false;
        bool enabled = true;
        /// A hidden button keeps its place and its share.
        bool visible = true;
        /// What a tap on it does.
        std::function<void()> onTap;
    };

    DetailFooter();

    void addButton(const Button &button);
    /// None for a name that the footer lacks.
    Button *find(const QString &name);
    void setVisible(const QString &name, bool visible);

    Button &back() { return m_back; }
    Button &contact() { return m_contact; }

    /// Shares the width anew: the back button takes a quarter when shown and no place otherwise,
    /// the contact button and each added one an equal share of what is left over for them.
    void setButtonWidths(bool backShown);

    /// The buttons in their order, each with its share of the row.
    QList<FooterButton> buttons() const;

    /// The shares in percent of the row: the back button's first when it is shown, then the
    /// contact button's and the added ones'. Their sum is at most 100; the rest stays empty.
    static QList<double> shares(qsizetype added, bool backShown);

private:
    Button m_back;
    Button m_contact;
    /// In the order of the row.
    QList<Button> m_added;
    bool m_backShown = false;
};

/// A button as the footer's view lays it out, with its share of the row in percent. A tap comes
/// back by its name.
struct FooterButton
{
    Q_GADGET
    QML_VALUE_TYPE(footerButton)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(bool attention MEMBER attention)
    Q_PROPERTY(bool enabled MEMBER enabled)
    Q_PROPERTY(bool shown MEMBER visible)
    Q_PROPERTY(double share MEMBER share)

public:
    QString name;
    QString text;
    bool attention = false;
    bool enabled = true;
    bool visible = true;
    double share = 0;
};

} // namespace kelvaro
