// The fiscal-document questions of finishing a sale and the NFC-e offline contingency.
#include <QPointer>

#include "app/app_controller.h"
#include "app/modules/administrativo/nfe_config/utils/nfe_config_helper.h"
#include "app/modules/cliente/services/i_cliente_service.h"
#include "app/modules/pdv/pdv_controller.h"
#include "app/modules/pdv/submodules/venda/exceptions/cliente_venda_nota_fiscal_exception.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/extensions/string_extension.h"

namespace pdv_controller_nota_fiscal {

// What SEFAZ accepts in an NFC-e without the recipient's document.
constexpr double kValorMaximoSemDestinatario = 10000;

}  // namespace pdv_controller_nota_fiscal

// Refuses a recipient that is the issuer itself. Both documents are compared without their mask,
// so one typed with dots and a slash still matches one stored as bare digits. With no company
// data, or a company without a document, nothing is refused.
void PdvController::validarEmitenteEDestinatario(const QString& documento) const {
    const QString emitente = dadosEmpresa_ ? StringExtension::removerMaskCpfCnpj(dadosEmpresa_->cpfCnpj) : QString();
    if (!emitente.isEmpty() && emitente == StringExtension::removerMaskCpfCnpj(documento))
        throw DestinatarioMesmoDoEmitenteNotaFiscalException(venda_->toDto());
}

// Blank text clears the note's document. Any other text is checked against the issuer first, so a
// refusal throws before the sale is touched.
void PdvController::adicionarCpfCnpjNota(const QString& documento) {
    if (documento.trimmed().isEmpty()) {
        venda_->setCpfCnpjNotaFiscal(QString());
        return;
    }
    validarEmitenteEDestinatario(documento);
    // A registered customer's document brings that customer onto the sale.
    const std::optional<ClienteDto> cadastrado = a_.clienteService ? a_.clienteService->getByCpfCnpj(documento) : std::nullopt;
    if (cadastrado) {
        // The document then travels with the customer and cpfCnpjNotaFiscal is not written here;
        // modeloNotaFiscal falls back to the customer's when the note has none of its own.
        venda_->setCliente(VendaClienteStoreFactory::fromClienteDto(*cadastrado, QString()));
        return;
    }
    venda_->setCpfCnpjNotaFiscal(documento);
}

void PdvController::verificarValorLimiteCpf() const {
    // The total is rounded to cents first, and only a greater value is refused. With a limit of
    // 500, a total of 500.004 becomes 500.00 and passes, while 500.01 throws.
    if (!definirLimiteCpf_ || !(DoubleExtension::toRound(venda_->valorTotal(), 2) > valorLimiteCpf_)) return;
    throw AppException(QStringLiteral("O CPF/CNPJ é obrigatório para ") +
                       (isAutoatendimento() ? QStringLiteral("compras") : QStringLiteral("vendas")) +
                       QStringLiteral(" acima de ") + DoubleExtension::money(valorLimiteCpf_) + QStringLiteral("."));
}

// Strictly above the limit: 10000.00 answers false and 10000.01 answers true.
bool PdvController::valorTotalVendaUltrapassaPermitidoSemDestinatariaNotaSefaz() const {
    return venda_->valorTotal() > pdv_controller_nota_fiscal::kValorMaximoSemDestinatario;
}

QCoro::Task<bool> PdvController::informarCnpjCpfNotaAntesDeFinalizar() {
    QPointer<PdvController> self(this);
    const std::shared_ptr<VendaClienteStore> cliente = venda_->cliente();
    // A sale without a customer, or whose customer already has either document, has nothing to ask
    // and goes on.
    if (!cliente || !cliente->cnpj().isEmpty() || !cliente->cpf().isEmpty()) co_return true;
    QCoro::Task<std::optional<DocumentoClienteResponse>> dialogo = s_.pagamentoDialogos->informarCpfCnpjClienteNota();
    const std::optional<DocumentoClienteResponse> resposta = co_await std::move(dialogo);
    if (!self || !resposta || resposta->cancelado) co_return false;
    // "EMITIR SEM CLIENTE": the document goes without the recipient's.
    if (resposta->documento.isEmpty()) co_return true;
    validarEmitenteEDestinatario(resposta->documento);
    // A registered customer keeps the document on its record too, and the sale takes the
    // record's new copy; a failure changes nothing.
    if (a_.clienteService) {
        const std::shared_ptr<VendaClienteStore> atualizado =
            a_.clienteService->atualizarCnpjCpfCliente(resposta->documento, cliente);
        if (atualizado != cliente) venda_->setCliente(atualizado);
        co_return true;
    }
    // The mask has to go before the length is read: a formatted CPF has 14 characters, as many as
    // a bare CNPJ. Without its mask a CPF has 11 and falls below 14.
    if (StringExtension::removerMaskCpfCnpj(resposta->documento).size() < 14)
        cliente->setCpf(resposta->documento);
    else
        cliente->setCnpj(resposta->documento);
    co_return true;
}

// The document typed for the note wins over the customer's. None at all reaches the rule as
// nullopt rather than as an empty text.
EnumModelo PdvController::modeloNotaFiscal() const {
    QString documento = venda_->cpfCnpjNotaFiscal();
    if (documento.isEmpty() && venda_->cliente()) documento = venda_->cliente()->cpfCnpj();
    return EnumModeloHelper::getModeloByRegra(documento.isEmpty() ? std::nullopt : std::optional<QString>(documento),
                                              nfeConfig_);
}

QCoro::Task<bool> PdvController::showDialogConfirmarModoHomologacao() {
    QCoro::Task<bool> dialogo = s_.pagamentoDialogos->confirmarModoHomologacao(modeloNotaFiscal());
    co_return co_await std::move(dialogo);
}

QCoro::Task<bool> PdvController::showDialogConfirmarModoProducao() {
    QCoro::Task<bool> dialogo = s_.pagamentoDialogos->confirmarModoProducao(modeloNotaFiscal());
    co_return co_await std::move(dialogo);
}

void PdvController::atualizarNfcConfingenciaOffline(const QDateTime& entrada, const QString& justificativa) {
    if (!nfeConfig_) throw AppException(QStringLiteral("Configuração da nota fiscal não encontrada."));
    // An invalid date is the request to leave the contingency.
    const bool entrando = entrada.isValid();
    // Only entering depends on the UF, so an issuer can leave the contingency whatever its address
    // says now.
    if (entrando) {
        const QString uf = dadosEmpresa_ && dadosEmpresa_->endereco.cidade ? dadosEmpresa_->endereco.cidade->siglaEstado : QString();
        if (!NfeConfigHelper::UfPodeEmitirOffline(uf))
            throw AppException(QStringLiteral("Emissão de NFC-e em contingência offline não permitida para a UF do emitente"));
    }
    // The changes go to a copy, which replaces nfeConfig_ only after the service call returns. If
    // saving throws, the counter and the application keep the old configuration.
    NfeConfigDto config = *nfeConfig_;
    config.dataHoraEntradaEmContingencia = entrando ? entrada : QDateTime();
    // Leaving clears the entry time but keeps the last justification.
    if (entrando) config.justificativaContingenciaNfce = justificativa;
    config.tipoEmissaoNfce = entrando ? EnumTipoEmissaoNfce::contingencia : EnumTipoEmissaoNfce::normal;
    s_.nfeConfigService->updateNfcContingenciaOffline(config);
    nfeConfig_ = config;
    if (s_.appController) s_.appController->setNfeConfigDto(config);
    notify();
}
