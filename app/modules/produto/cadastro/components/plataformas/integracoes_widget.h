#pragma once

#include <QWidget>
#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class TextFormFieldWidget;

// One sales platform of the product form: whether the product is offered there, and while
// it is, its own price there and the platform's stock-control and scarcity boxes, each with
// the note that tells where the platform's own switch is. `atualizar` reads every value
// afresh; the row never rebuilds its widgets, so typing in the price keeps the focus.
class IntegracoesWidget : public QWidget {
    Q_OBJECT
public:
    struct Opcoes {
        QString titulo;
        std::function<bool()> mostrar;
        std::function<bool()> vendido;
        std::function<void(bool)> onVendido;
        std::function<bool()> precoDiferentePermitido;
        std::function<bool()> usarPrecoDiferente;
        std::function<void(bool)> onUsarPrecoDiferente;
        std::function<QString()> precoTexto;
        std::function<void(const QString&)> onPreco;
        // No box when absent.
        std::function<bool()> mostrarControleEstoque;
        std::function<bool()> controleEstoque;
        std::function<void(bool)> onControleEstoque;
        std::function<QString()> notaControleEstoque;
        std::function<bool()> mostrarAvisoEscassez;
        std::function<bool()> avisoEscassez;
        std::function<void(bool)> onAvisoEscassez;
        std::function<QString()> notaAvisoEscassez;
    };

    explicit IntegracoesWidget(Opcoes opcoes, QWidget* parent = nullptr);

    void atualizar();

    QCheckBox* vendido() const { return vendido_; }
    QCheckBox* precoDiferente() const { return precoDiferente_; }
    TextFormFieldWidget* preco() const { return preco_; }
    QCheckBox* controleEstoque() const { return controleEstoque_; }
    QCheckBox* avisoEscassez() const { return avisoEscassez_; }

private:
    Opcoes o_;
    QCheckBox* vendido_;
    QWidget* linhaPreco_;
    QCheckBox* precoDiferente_;
    TextFormFieldWidget* preco_;
    QCheckBox* controleEstoque_;
    QLabel* notaControleEstoque_;
    QCheckBox* avisoEscassez_;
    QLabel* notaAvisoEscassez_;
};
