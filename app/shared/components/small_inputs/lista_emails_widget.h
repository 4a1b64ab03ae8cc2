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

    // From now on the strip shows only while its field has the focus and an on-screen keyboard
    // takes the bottom of the window: typed by hand, the domains are no help, and placed at the
    // bottom of its page the strip then rides just above the keyboard. `tecladoVisivel` stands
    // in for the input method's answer where there is no on-screen keyboard (tests).
    void mostrarSoComTeclado(std::function<bool()> tecladoVisivel = {});
    // Shows or hides the strip as the rule above says.
    void atualizarVisibilidade();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void aplicar(const QString& sugestao);

    QPointer<QLineEdit> email_;
    // The field this strip filters, known only by identity.
    const QObject* campoObservado_ = nullptr;
    std::function<void()> onAfterPressed_;
    std::function<bool()> tecladoVisivel_;
};
