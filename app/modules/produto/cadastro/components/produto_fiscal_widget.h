#pragma once

#include <QWidget>
#include <memory>

#include "app/modules/produto/cadastro/controllers/produto_cadastro_controller.h"

class BuscaWidget;
class ClassificacaoFiscalProdutoCard;
class CampoPercentualWidget;
class QCheckBox;
class TextFormFieldWidget;

// The product form's fiscal section: the tax-data service's classification card (while the
// service is on), NCM and CEST through their dialogs, EX TIPI, the goods
// origin through its picker, cBenef, and the ICMS, PIS/COFINS and IBS/CBS panels, each with its
// "use the default" switch. The operator's own values are kept in a copy of the product while a
// switch shows the default's, so turning the switch off brings them back.
class ProdutoFiscalWidget : public QWidget {
    Q_OBJECT
public:
    explicit ProdutoFiscalWidget(std::shared_ptr<ProdutoCadastroController> controller, QWidget* parent = nullptr);

    // "Código de Classificação Tributária": digits only, six of them.
    static QString validarCClassTrib(const QString& texto);

    // The texts again from the product, and the copy taken afresh (a new product in the form).
    void recarregar();
    void atualizar();
    // Asks the tax-data service where the product stands, for the classification card.
    void classificar();

private:
    void abrirFenmar();
    void mostrarDetalhesErroClassificacao();
    QCoro::Task<> editarNcm();
    QCoro::Task<> editarCest();
    QCoro::Task<> escolherOrigem();
    QCoro::Task<> escolherCsosn();
    QCoro::Task<> escolherPisCofins();
    void alternar(QCheckBox* chave, void (ProdutoCadastroController::*set)(bool), bool atual,
                  const std::function<void(ProdutoStore&, const ProdutoStore&)>& restaurar);

    std::shared_ptr<ProdutoCadastroController> controller_;
    std::shared_ptr<ProdutoStore> copia_;
    ClassificacaoFiscalProdutoCard* classificacao_;
    BuscaWidget* ncm_;
    BuscaWidget* cest_;
    BuscaWidget* origem_;
    TextFormFieldWidget* exTipi_;
    TextFormFieldWidget* cBenef_;
    QCheckBox* icmsPadrao_;
    BuscaWidget* csosn_;
    CampoPercentualWidget* reducaoEfetiva_;
    CampoPercentualWidget* aliquotaEfetiva_;
    QCheckBox* pisCofinsPadrao_;
    BuscaWidget* pisCofins_;
    QCheckBox* ibsCbsPadrao_;
    TextFormFieldWidget* cClassTrib_;
    CampoPercentualWidget* pIbsUf_;
    CampoPercentualWidget* pRedAliqIbsUf_;
    CampoPercentualWidget* pCbs_;
    CampoPercentualWidget* pRedAliqCbs_;
};
