#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>

#include "app/modules/administrativo/ponto_impressao_config/controllers/ponto_impressao_config_cadastro_controller.h"
#include "app/modules/produto/dtos/produto_selecionar_dto.h"

class QCheckBox;
class QLabel;
class QPushButton;
class NumeroColunasWidget;
class QStackedWidget;
class TamanhoBobinaImpressoraWidget;
class TextFormFieldWidget;

// "Ponto de impressão": the point's name and products, its network printer with the test
// order, and its kitchen display link.
class PontoImpressaoConfigCadastroPage : public QWidget {
    Q_OBJECT
public:
    PontoImpressaoConfigCadastroPage(std::shared_ptr<PontoImpressaoConfigCadastroController> controller,
                                     const std::optional<PontoImpressaoConfigDto>& dto, bool podeDeletar,
                                     bool baseCentralizadaAtivada, QWidget* parent = nullptr);

    PontoImpressaoConfigCadastroController& controller() const { return *controller_; }

    // The products the operator chose on the selection page: those whose tick changed, after
    // the replacement question for any bound to another point (a refusal cancels quietly).
    static QCoro::Task<> produtosEscolhidos(QPointer<PontoImpressaoConfigCadastroPage> page, ProdutosSelecionar linhas);

private:
    QWidget* cartaoIdentificacao();
    QWidget* cartaoImpressao();
    QWidget* cartaoMonitor();
    void refresh();
    static QCoro::Task<> selecionarProdutos(QPointer<PontoImpressaoConfigCadastroPage> page);
    static QCoro::Task<> imprimirTeste(QPointer<PontoImpressaoConfigCadastroPage> page);
    static QCoro::Task<> vincular(QPointer<PontoImpressaoConfigCadastroPage> page);
    static QCoro::Task<> desvincular(QPointer<PontoImpressaoConfigCadastroPage> page);

    std::shared_ptr<PontoImpressaoConfigCadastroController> controller_;
    bool baseAtiva_;
    TextFormFieldWidget* nome_ = nullptr;
    QPushButton* produtos_ = nullptr;
    QCheckBox* imprimir_ = nullptr;
    TextFormFieldWidget* servidor_ = nullptr;
    TextFormFieldWidget* porta_ = nullptr;
    TamanhoBobinaImpressoraWidget* bobina_ = nullptr;
    QCheckBox* fonte_ = nullptr;
    NumeroColunasWidget* colunas_ = nullptr;
    QPushButton* teste_ = nullptr;
    QCheckBox* monitor_ = nullptr;
    QStackedWidget* faces_ = nullptr;
    QLabel* vinculado_ = nullptr;
    QPushButton* desvincular_ = nullptr;
    TextFormFieldWidget* codigo_ = nullptr;
    QPushButton* vincular_ = nullptr;
};
