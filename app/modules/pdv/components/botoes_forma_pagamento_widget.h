#pragma once

#include <QList>
#include <QWidget>
#include <functional>
#include <optional>

class PdvController;
class QGridLayout;
class ShortcutButton;

// The bar of payment-method buttons: "Dinheiro" (D), "Cartão" (C), "Crediário" (N) and "Pix"
// (P), each shown only when the counter accepts it, all in one row when n × 90 + (n − 1) × 8
// fit the width, else two in a first row and the others below. A button without a handler
// (the page is busy) does nothing. The buttons never take the keyboard focus, so their keys
// act wherever it is on the page.
class BotoesFormaPagamentoWidget : public QWidget {
    Q_OBJECT
public:
    struct Acoes {
        std::function<void()> dinheiro{};
        std::function<void()> cartao{};
        std::function<void()> crediario{};
        std::function<void()> pix{};
        // Whether the keys act now; absent counts as always. A key refused here is left to the
        // page instead of being spent on a button that would do nothing.
        std::function<std::optional<bool>()> ativo{};
    };

    BotoesFormaPagamentoWidget(const PdvController& controller, Acoes acoes, QWidget* parent = nullptr);

    static constexpr int kLarguraBotao = 90;
    // A button's height, fixed whatever its caption.
    static constexpr int kAlturaBotao = 70;
    static constexpr int kEspaco = 8;
    // The buttons shown, in order.
    const QStringList& rotulos() const { return rotulos_; }
    int linhas() const { return linhas_; }

    // The rows `botoes` buttons take in `largura`.
    static int linhasPara(int botoes, int largura);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Places the buttons in the rows the width takes; whether they moved.
    bool distribuir();

    QList<ShortcutButton*> botoes_;
    QStringList rotulos_;
    QGridLayout* grade_;
    int linhas_ = 0;
};
