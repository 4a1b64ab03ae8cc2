#pragma once

#include <QCoroTask>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>

#include "app/modules/administrativo/dados_empresa/services/dados_empresa_service.h"
#include "app/modules/administrativo/nfe_config/dtos/nfe_config_dto.h"
#include "app/modules/nota_fiscal/dtos/nota_fiscal_dto.h"
#include "app/modules/nota_fiscal/enums/enum_modelo.h"
#include "app/modules/pdv/interfaces/i_pdv_dialogos.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"
#include "app/shared/plugins/share_plugin.h"
#include "app/shared/stores/loading_store.h"
#include "app/shared/stores/observable_store.h"

class AppController;
class ContaPagarReceberService;
class IClienteService;
class IVendaService;
class NfeConfigService;
class NotaFiscalService;
class ProdutoService;
class QWidget;

// The summary of one stored sale: the sale, its fiscal document and the NF-e issued in place
// of its NFC-e, what the side menu may offer for them, and the actions on them. It stores
// nothing itself: emission, cancellation and deletion belong to the services and the counter.
class PdvVendaResumoController : public ObservableStore {
    Q_OBJECT
public:
    struct Servicos {
        std::shared_ptr<IVendaService> vendaService;
        std::shared_ptr<NotaFiscalService> notaFiscalService;
        std::shared_ptr<NfeConfigService> nfeConfigService;
        std::shared_ptr<IClienteService> clienteService;
        std::shared_ptr<IDadosEmpresaService> dadosEmpresaService{};
        std::shared_ptr<ContaPagarReceberService> contaPagarReceberService{};
        AppController* appController = nullptr;
        // Whether the internet is reachable; the connectivity probe when not given.
        std::function<bool()> online{};
        // The cancellation check of the counter: the operator's permission to cancel or a
        // supervisor's authorisation; true lets the cancellation go on.
        std::function<QCoro::Task<bool>()> autorizarCancelamento{};
        // The counter's deletion of a sale, with its own checks and confirmations.
        std::function<QCoro::Task<VendaDto>(QWidget*, VendaDto)> excluirNegociacao{};
        // Opens a written DANFE in the system's PDF viewer; false when none is installed.
        std::function<bool(const QString&)> abrirPdf{};
        // The counter's setting that asks the customer's CPF/CNPJ before a document is issued.
        std::function<bool()> solicitarCpf{};
        // The counter's receipt settings, read when the receipts are printed.
        std::function<ConfigComprovantesDto()> configComprovantes{};
        // The counter's receipt dialog: lists the sale's receipts and prints the chosen ones.
        std::function<QCoro::Task<>(QWidget*, IPdvDialogos::ComprovantesDaVenda)> imprimirComprovantes{};
        // Stores the NCM or CEST typed for a product when the document fails for it.
        std::shared_ptr<ProdutoService> produtoService{};
    };

    explicit PdvVendaResumoController(Servicos servicos, QObject* parent = nullptr);

    // Reads the fiscal settings, the sale (deleted ones too; an empty sale when none is
    // found), its document and the substitute that references it.
    QCoro::Task<> load(QString idVenda);
    std::optional<NfeConfigDto> carregarNfeConfig();
    // The sale's customer as the registry now has it; a customer deleted from the registry
    // fails with VendaClienteNotaFiscalException.
    void carregarClienteDoCadastro();
    // `clienteNFe` against the sale's CPF/CNPJ and its customer's, compared as digits.
    void validarCliente() const;
    NotaFiscalDto setNFe(std::optional<NotaFiscalDto> nota);

    // The sale's CPF/CNPJ: the one typed for the document, else the customer's CPF, else its
    // CNPJ; a blank text counts as none.
    std::optional<QString> cpfCnpjVenda() const;
    // The model the sale's own document is issued in, from its CPF/CNPJ and the fiscal settings.
    EnumModelo modeloEmissao() const;
    bool solicitarCpf() const { return s_.solicitarCpf && s_.solicitarCpf(); }
    // The customer snapshot once `documento` was typed for it: unchanged for a blank one, the
    // registered customer updated with it, or a snapshot holding only that document.
    std::optional<VendaClienteDto> clienteComDocumento(const QString& documento) const;
    // The recipient chosen for an NF-e must carry the sale's CPF/CNPJ, compared as digits.
    void validarDestinatarioNFe(const VendaClienteDto& destinatario) const;
    // Replaces the sale's customer snapshot, in memory only.
    void setCliente(std::optional<VendaClienteDto> cliente);
    // One issue of the sale's own document across the attempts of its dialog: the sale record
    // the sale service works on, which keeps the document an attempt built for the next one, and
    // the document once issued.
    struct EmissaoNotaFiscal {
        VendaDto registro;
        std::optional<NotaFiscalDto> nota;
    };
    EmissaoNotaFiscal novaEmissao() const { return {venda_, std::nullopt}; }
    // The sale's own NFC-e or NF-e issued by the sale service, off the user-interface thread;
    // `offline` keeps an NFC-e for contingency with the NF-e recipient. A sending left without
    // an answer stores the sale's link to the document kept for follow-up, so that neither a
    // retry nor a later issue sends a second document for the sale.
    void trabalhoNotaFiscal(EmissaoNotaFiscal& emissao, bool tentarNovamente, bool offline) const;
    // The document issued becomes the summary's, on the user-interface thread.
    void concluirEmissao(const EmissaoNotaFiscal& emissao);
    // What the receipt dialog needs of the sale, read off the user-interface thread: its open
    // receivables, the company, its document read again and a copy without removed payments.
    IPdvDialogos::ComprovantesDaVenda comprovantesParaImpressao() const;
    // Reads the receipts' data behind the busy indicator and opens the receipt dialog.
    QCoro::Task<> imprimir(QWidget* context);

    void validarEmissaoNotaFiscalSubstituta() const;
    void validarConsultaLoteNotaFiscalSubstituta() const;
    // The substitute NF-e's work: the batch in processing asked again, else a new NF-e that
    // references the NFC-e, built and sent. Runs off the user-interface thread; `emProcessamento`
    // gets a sent document whose batch is still being processed, also when the sending fails.
    NotaFiscalDto trabalhoNotaFiscalSubstituta(std::optional<NotaFiscalDto>& emProcessamento) const;
    // The batch query of the substitute NF-e; off the user-interface thread as well.
    NotaFiscalDto consultarLoteNotaFiscalSubstituta() const;

    QCoro::Task<> cancelarNotaFiscal();
    QCoro::Task<> cancelarNFe();
    QCoro::Task<> exportarDanfeNotaFiscal();
    QCoro::Task<> exportarDanfeNotaFiscalSubstituta();
    // The sale's documents (its fiscal document, the NF-e issued in its place) and receipts
    // handed to the share dialog; none when the operator closed it.
    QCoro::Task<std::optional<SharePluginResponse>> compartilhar();
    // Refuses, with the operator's message, what the counter must never be asked to delete;
    // otherwise hands the sale to the counter's deletion and answers what it gave back.
    QCoro::Task<VendaDto> excluir(QWidget* context);
    void validarExclusao() const;

    const VendaDto& venda() const { return venda_; }
    const std::optional<NotaFiscalDto>& notaFiscal() const { return notaFiscal_; }
    const std::optional<NotaFiscalDto>& notaFiscalSubstituta() const { return notaFiscalSubstituta_; }
    const std::optional<NfeConfigDto>& nfeConfigDto() const { return nfeConfigDto_; }
    LoadingStore& loading() { return loading_; }
    const Servicos& servicos() const { return s_; }
    const std::optional<VendaClienteDto>& clienteNFe() const { return clienteNFe_; }
    void setClienteNFe(std::optional<VendaClienteDto> cliente) { clienteNFe_ = std::move(cliente); }

    bool mostraOpcaoNotaFiscal() const;
    bool temNotaFiscal() const { return notaFiscal_.has_value(); }
    QString modeloNotaFiscalDisplay() const;
    bool notaFiscalCancelada() const;
    bool podeEmitirNotaFiscal() const;
    bool mostrarImprimirDanfeNotaFiscal() const;
    bool podeImprimirDanfeNotaFiscal() const;
    bool podeCancelarNotaFiscal() const;
    bool podeEmitirEconfNotaFiscal() const { return podeCancelarNotaFiscal(); }
    bool podeImprimirVenda() const;
    bool mostraOpcoesNotaFiscalSubstituta() const;
    bool temNotaFiscalSubstituta() const { return notaFiscalSubstituta_.has_value(); }
    bool notaFiscalSubstitutaCancelada() const;
    bool notaFiscalSubstitutaLoteEmProcessamento() const;
    bool podeEmitirNotaFiscalSubstituta() const;
    bool podeCancelarNotaFiscalSubstituta() const;
    bool podeImprimirDanfeNotaFiscalSubstituta() const { return podeCancelarNotaFiscalSubstituta(); }
    int qtdItens() const;
    bool vendaDeletada() const { return venda_.base && !venda_.base->dataHoraDeletado.isNull(); }
    bool vendaExcluida() const { return venda_.excluida(); }

private:
    // Busy with `mensagem` while `trabalho` runs on a worker; idle again however it ends.
    QCoro::Task<> executar(QString mensagem, std::function<void()> trabalho);
    QCoro::Task<> exportarDanfe(bool substituta);
    // The document cancelled at SEFAZ after the counter's cancellation check; none when the
    // check refused, SEFAZ did not cancel it or the summary closed meanwhile.
    QCoro::Task<std::optional<NotaFiscalDto>> cancelar(NotaFiscalDto nota, QString mensagem);
    void validarAmbiente() const;

    Servicos s_;
    LoadingStore loading_;
    std::optional<NfeConfigDto> nfeConfigDto_;
    VendaDto venda_;
    std::optional<NotaFiscalDto> notaFiscal_;
    std::optional<NotaFiscalDto> notaFiscalSubstituta_;
    std::optional<VendaClienteDto> clienteNFe_;
};
