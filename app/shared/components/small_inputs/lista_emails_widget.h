#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>

class QLineEdit;

// The strip of e-mail domain suggestions shown under an e-mail field while it is typed in:
// tapping one completes the address with that domain, or corrects the domain already typed.
class ListaEmailsWidget : public QWidget {
    Q_OBJECT
public:
    // `email` is the field the strip completes; `onAfterPressed` runs after a suggestion was
    // applied.
    explicit ListaEmailsWidget(QLineEdit* email, std::function<void()> onAfterPressed = {},
                               QWidget* parent = nullptr);

    // The domains offered, each with its "@", in alphabetical order; a provider's Brazilian
    // domain follows its plain one.
    static const QStringList& sugestoes();
    // The text once `sugestao` was tapped: the last suggestion the text contains is replaced
    // by it (so a Brazilian domain wins over its plain form), else it is appended.
    static QString aplicarSugestao(const QString& text, const QString& sugestao);

private:
    void aplicar(const QString& sugestao);

    QPointer<QLineEdit> email_;
    std::function<void()> onAfterPressed_;
};
