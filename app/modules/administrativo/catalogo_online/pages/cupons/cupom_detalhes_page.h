#pragma once

#include <QCoroTask>
#include <QWidget>
#include <memory>
#include <optional>

#include "app/modules/administrativo/catalogo_online/pages/cupons/controllers/catalogo_cupom_detalhes_controller.h"

class DateTimeFormFieldWidget;
class NumericUpDownFormFieldWidget;
class QCheckBox;
class QLabel;
class QRadioButton;
class ScaffoldForm;
class TextFormFieldWidget;

// "Cupom de desconto": the coupon's code, free delivery or a discount (a percentage or an
// amount), its payment methods, an optional validity period and its usage control (minimum
// order, coupons available, uses per customer); a stored coupon shows its status while its
// total is limited, and can be deleted.
class CupomDetalhesPage : public QWidget {
    Q_OBJECT
public:
    CupomDetalhesPage(std::shared_ptr<CatalogoCupomDetalhesController> controller, const std::optional<CatalogoCupomDto>& dto,
                      std::shared_ptr<ConfiguracaoCatalogoStore> configuracaoCatalogo, QWidget* parent = nullptr);

    ScaffoldForm* scaffold() const { return scaffold_; }
    CatalogoCupomDetalhesController& controller() const { return *controller_; }

private:
    QWidget* cardStatus();
    QWidget* cardCodigo();
    QWidget* cardTipo();
    QWidget* cardFormas();
    QWidget* cardValidade();
    QWidget* cardControleUso();
    void refresh();
    void marcar();
    QCoro::Task<> onControleUsoGeralChecked(bool marcado);
    QCoro::Task<> onControleUsoClienteChecked(bool marcado);

    std::shared_ptr<CatalogoCupomDetalhesController> controller_;
    bool editando_;
    ScaffoldForm* scaffold_ = nullptr;
    QWidget* cardStatus_ = nullptr;
    QWidget* statusAtivo_ = nullptr;
    QWidget* statusErro_ = nullptr;
    QLabel* statusTituloAtivo_ = nullptr;
    QLabel* statusTextoAtivo_ = nullptr;
    QLabel* statusTituloErro_ = nullptr;
    QLabel* statusTextoErro_ = nullptr;
    QRadioButton* entregaGratis_ = nullptr;
    QRadioButton* descontoPedido_ = nullptr;
    QLabel* tituloValor_ = nullptr;
    QRadioButton* percentual_ = nullptr;
    QRadioButton* monetario_ = nullptr;
    TextFormFieldWidget* valorDesconto_ = nullptr;
    QList<QCheckBox*> formas_;
    QCheckBox* prazo_ = nullptr;
    DateTimeFormFieldWidget* inicio_ = nullptr;
    DateTimeFormFieldWidget* fim_ = nullptr;
    QWidget* limparInicio_ = nullptr;
    QWidget* limparFim_ = nullptr;
    QCheckBox* valorMinimoAtivo_ = nullptr;
    TextFormFieldWidget* valorMinimo_ = nullptr;
    QCheckBox* usoGeral_ = nullptr;
    NumericUpDownFormFieldWidget* quantidadeGeral_ = nullptr;
    QCheckBox* usoCliente_ = nullptr;
    NumericUpDownFormFieldWidget* quantidadeCliente_ = nullptr;
};
