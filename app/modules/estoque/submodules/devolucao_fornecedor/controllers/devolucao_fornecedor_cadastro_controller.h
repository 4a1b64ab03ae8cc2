#pragma once

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

#include "app/modules/administrativo/dados_empresa/dtos/dados_empresa_dto.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/services/i_devolucao_fornecedor_service.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/stores/devolucao_fornecedor_store.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/dtos/nota_fiscal_compra_simple_dto.h"
#include "app/shared/components/default_list/prepared_search.h"
#include "app/shared/plugins/share_plugin.h"

class StepStore;
class QWidget;

// An NF-e known only by its access key, and the item's number in it.
struct ChaveAcessoItemNFe {
    QString chaveAcesso;
    std::optional<int> numeroItemNFe;
};

// The return being registered, for the whole visit of its page and of the item page it opens:
// its supplier, lines and links to purchase invoices, its two documents (the return NF-e and
// the ICMS-ST reimbursement NF-e), the manual reimbursement values, and the loading and
// unsaved-change flags. Every change emits `changed`.
class DevolucaoFornecedorCadastroController : public QObject {
    Q_OBJECT

public:
    // The screens the actions open, each given the calling screen; replaceable in tests.
    struct Telas {
        // The purchase-invoice list narrowed to the products; the invoice chosen, or none.
        std::function<QCoro::Task<std::optional<NotaFiscalCompraSimpleDto>>(QList<ProdutoDto> produtos)> escolherNotaEntrada;
        // Which of several entry lines a return line came from; none when dismissed.
        std::function<QCoro::Task<std::optional<EntradaItemDto>>(QWidget*, std::shared_ptr<DevolucaoFornecedorItemStore>,
                                                                 QList<EntradaItemDto>)>
            escolherItemEntrada;
        // A question with its confirming button; true when confirmed.
        std::function<QCoro::Task<bool>(QWidget*, QString pergunta, QString confirmar)> confirmar;
        std::function<QCoro::Task<std::optional<ChaveAcessoItemNFe>>(QWidget*)> informarChaveAcesso;
        std::function<QCoro::Task<std::optional<ValoresRessarcimentoManual>>(QWidget*, double vICMSST, double vFCPST)>
            ressarcimentoManual;
        // Whether the operator goes on after the test or production environment's notice.
        std::function<QCoro::Task<bool>(QWidget*)> confirmarAmbiente;
        // Runs the steps under the progress dialog; ends when it has closed.
        std::function<QCoro::Task<>(QWidget*, QList<std::shared_ptr<StepStore>>)> executarPassos;
        // Opens the NF-e settings or the company data (their route) over the screen, once the
        // operator may; ends when the screen closes. None: the NF-e steps offer neither.
        std::function<QCoro::Task<>(QWidget*, QString rota)> abrirConfiguracao;
        // A notice titled "Aviso".
        std::function<void(QWidget*, QString)> avisar;
        // Hands the files to the share step: the operator chooses where they go.
        std::function<QCoro::Task<std::optional<SharePluginResponse>>(QStringList arquivos, QString titulo)> compartilhar =
            [](QStringList arquivos, QString titulo) { return SharePlugin::instance().askAndShare(std::move(arquivos), std::move(titulo)); };
    };

    struct Dependencias {
        std::shared_ptr<IDevolucaoFornecedorService> service;
        // The stock entry of a purchase invoice, off the interface thread; none without one.
        std::function<std::optional<EntradaDto>(const QString& idNotaFiscalCompra)> entradaDaNota;
        // Every product, for the searches; read once.
        std::function<QList<ProdutoDto>()> produtos;
        // The company data and the logged-in operator the application holds.
        std::function<std::optional<DadosEmpresaDto>()> dadosEmpresa;
        std::function<std::optional<OperadorSimple>()> operador;
        Telas telas;
    };

    explicit DevolucaoFornecedorCadastroController(Dependencias dependencias, QObject* parent = nullptr);

    const std::shared_ptr<DevolucaoFornecedorStore>& devolucao() const { return devolucao_; }
    bool loading() const { return loading_; }
    bool formChanged() const { return formChanged_; }
    bool setFormChanged(bool changed);
    const std::optional<NotaFiscalDto>& notaFiscalEmitida() const { return notaFiscalEmitida_; }
    const std::optional<NotaFiscalDto>& notaFiscalEmitidaRessarcimento() const { return notaFiscalEmitidaRessarcimento_; }
    const std::optional<ValoresRessarcimentoManual>& valoresRessarcimentoManual() const { return valoresRessarcimentoManual_; }

    // The state codes, in capitals; empty when any link to them is missing.
    QString ufEmpresa() const;
    QString ufFornecedor() const;
    bool isOutraUF() const { return ufEmpresa() != ufFornecedor(); }
    bool deveEmitirRessarcimento() const;
    // Each document absent or cancelled.
    bool podeEditar() const;
    bool podeExcluir() const;
    bool podeEmitirRessarcimentoManual() const;
    bool temValoresRessarcimentoManual() const { return valoresRessarcimentoManual_.has_value(); }
    bool todosItensTemNF() const;
    bool selecionarTodos() const;
    double valorTotal() const { return devolucao_->valorTotal(); }
    // The CFOPs a line of that CSOSN may take, in the CFOP table's order.
    static QList<ConfiguracaoFiscalCfopDto> getCfopBySitTrib(const SituacaoTributariaIcmsDto& sitTrib);
    // The cached products that match the text.
    QList<ProdutoDto> getSuggestions(const QString& texto) const;

    // Opens the return (none: a new one) with its documents, and fills the product cache once.
    QCoro::Task<> load(std::shared_ptr<DevolucaoFornecedorStore> devolucao);
    void adicionarItem(const ProdutoDto& produto, double precoUnitario, double quantidade);
    // The purchase-invoice list to pick a whole invoice from; the one chosen, or none.
    QCoro::Task<std::optional<NotaFiscalCompraSimpleDto>> escolherNotaEntrada() const;
    QCoro::Task<> importarProdutosNotaFiscal(NotaFiscalCompraSimpleDto nota);
    QCoro::Task<> vincularNotaFiscalItensSelecionados(QWidget* tela);
    QCoro::Task<> desvincularNotaFiscalItensSelecionados(QWidget* tela);
    QCoro::Task<> vincularChaveAcessoItensSelecionados(QWidget* tela);
    void setSelecionarTodos(bool selecionado);
    void setInfCpl(const QString& texto);
    void setGerarInfoCplAutomaticamente(bool gerar);
    void setFornecedor(std::shared_ptr<FornecedorStore> fornecedor);
    void setNotaFiscalEmitida(std::optional<NotaFiscalDto> nota);
    void setNotaFiscalEmitidaRessarcimento(std::optional<NotaFiscalDto> nota);
    void atualizarItem(const std::shared_ptr<DevolucaoFornecedorItemStore>& item,
                       std::shared_ptr<DevolucaoFornecedorItemStore> editado);
    void removerItem(const std::shared_ptr<DevolucaoFornecedorItemStore>& item);

    // Refuses a return without supplier; fills the automatic information, saves by the
    // logged-in operator and reopens the record as saved.
    QCoro::Task<> saveOrUpdate();
    QCoro::Task<> gerarNFe(QWidget* tela);
    QCoro::Task<> gerarRessarcimentoManual(QWidget* tela);
    QCoro::Task<> cancelarNFe(NotaFiscalDto nota);
    QCoro::Task<> consultarNotaFiscal(QWidget* tela, NotaFiscalDto nota);
    QCoro::Task<std::optional<SharePluginResponse>> compartilharNotaFiscal(NotaFiscalDto nota);
    // Deletes the stored return; the record answered carries its deletion time.
    QCoro::Task<DevolucaoFornecedorDto> excluir();

signals:
    void changed();

private:
    void setLoading(bool loading);
    QList<std::shared_ptr<DevolucaoFornecedorItemStore>> itensSelecionados() const;
    // Puts the document in the return's NF-e or reimbursement place by its id.
    void colocarNota(const QString& id, std::optional<NotaFiscalDto> nota);
    // The return's record by the logged-in operator.
    DevolucaoFornecedorDto registro() const;
    QCoro::Task<> gravar(DevolucaoFornecedorDto registro, bool reabrir);

    std::shared_ptr<IDevolucaoFornecedorService> service_;
    std::function<std::optional<EntradaDto>(const QString&)> entradaDaNota_;
    std::function<QList<ProdutoDto>()> produtos_;
    std::function<std::optional<DadosEmpresaDto>()> dadosEmpresa_;
    std::function<std::optional<OperadorSimple>()> operador_;
    Telas telas_;
    std::shared_ptr<DevolucaoFornecedorStore> devolucao_;
    std::optional<NotaFiscalDto> notaFiscalEmitida_;
    std::optional<NotaFiscalDto> notaFiscalEmitidaRessarcimento_;
    std::optional<ValoresRessarcimentoManual> valoresRessarcimentoManual_;
    QList<ProdutoDto> produtosCache_;
    // The cache's prepared search keys, made once with it: a keystroke only scans them.
    SearchIndex indiceProdutos_;
    bool loading_ = false;
    bool formChanged_ = false;
};

Q_DECLARE_METATYPE(std::shared_ptr<DevolucaoFornecedorCadastroController>)
Q_DECLARE_METATYPE(std::shared_ptr<DevolucaoFornecedorStore>)
Q_DECLARE_METATYPE(std::shared_ptr<DevolucaoFornecedorItemStore>)
