#pragma once

#include <QFrame>
#include <QList>
#include <QMetaObject>
#include <memory>

class ExpansionTileDefault;
class MenuItemHabilitadoWidget;
class NumericUpDownFormFieldWidget;
class ProdutoCadastroController;
class QCheckBox;
class QRadioButton;
class QToolButton;
class QVBoxLayout;

// The product form's "Multissabor" section: the switch that makes the product a multi-flavour
// one, the flavour limit (written into the settings only when the form saves), the pricing
// rule, the flavours with a remove button each, and "Adicionar sabor", which picks them on
// the product multi-selection. It edits the product's model only; the form's save stores it.
class ProdutoMultissaborExpanded : public QFrame {
    Q_OBJECT
public:
    explicit ProdutoMultissaborExpanded(std::shared_ptr<ProdutoCadastroController> controller, QWidget* parent = nullptr);

    ExpansionTileDefault* tile() const { return tile_; }
    // Redraws from the product now in the controller.
    void atualizar();

signals:
    // The switch moved: the prices and stock of the product were zeroed.
    void habilitadoAlterado();

private:
    void ligarProduto();
    void ligarMultissabor();
    void montarSabores();
    void adicionarSabor();

    std::shared_ptr<ProdutoCadastroController> controller_;
    ExpansionTileDefault* tile_;
    MenuItemHabilitadoWidget* badge_;
    QCheckBox* habilitar_;
    QCheckBox* limitar_;
    NumericUpDownFormFieldWidget* limite_;
    QRadioButton* proporcional_;
    QRadioButton* maiorPreco_;
    QVBoxLayout* sabores_;
    QToolButton* adicionar_;
    QList<QMetaObject::Connection> ligacoes_;
    const QObject* multissaborLigado_ = nullptr;
    QMetaObject::Connection ligacaoMultissabor_;
};
