/*
 * Issues the invoice of a delivery order, from finding its recipient to handing the issuing step
 * to the dialogs. transmitirNotaFiscal leads: it settles the recipient, lets the recipient's
 * document choose the invoice model, has an NF-e recipient completed, asks for confirmations,
 * checks the cloud copy and then opens the step. The sale record and the recipient are shared
 * pointers, because the step's actions read and replace them across retries. A cancelled dialog is
 * reported as an exception, and the board is reloaded on success and failure alike.
 */
#include <QPointer>
#include <QRegularExpression>
#include <algorithm>

#include "app/modules/integracoes/delivery/controllers/delivery_controller.h"
#include "app/modules/integracoes/delivery/controllers/delivery_controller_trabalho.h"
#include "app/modules/cliente/services/i_cliente_service.h"
#include "app/modules/integracoes/delivery/services/delivery_service.h"
#include "app/modules/pdv/submodules/venda/factories/venda_store_factory.h"
#include "app/modules/pdv/submodules/venda/services/i_venda_service.h"
#include "app/modules/pdv/submodules/venda/stores/venda_cliente_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/modules/pdv/submodules/venda/enums/enum_tipo_venda.h"
#include "app/shared/utils/logger.h"

namespace delivery_controller_nota_fiscal {
namespace {

// Lets documents be compared and measured whatever their punctuation: "000.111.222-33" becomes
// "00011122233", 11 digits.
QString digitos(const QString& documento) { return QString(documento).remove(QRegularExpression(QStringLiteral("\\D"))); }

// The document of a sale customer: its CPF, else its CNPJ; empty without either.
QString documentoDe(const std::optional<VendaClienteDto>& cliente) {
    // A CPF of blanks counts as missing. The CNPJ is returned as it is, blank or not, so callers
    // trim before testing the result.
    if (!cliente) return {};
    return !cliente->cpfCliente.trimmed().isEmpty() ? cliente->cpfCliente : cliente->cnpjCliente;
}

// The registered customer with its addresses: found by `documento` (the lookup by document reads
// no addresses, so the record is read again by its id); none when not registered.
std::optional<ClienteDto> porDocumento(const IClienteService& clientes, const QString& documento) {
    // A blank document never reaches the service, so it cannot match a customer registered without
    // one.
    if (documento.trimmed().isEmpty()) return std::nullopt;
    const std::optional<ClienteDto> achado = clientes.getByCpfCnpj(documento);
    // A match without a base has no id to read again by, and is returned as found.
    if (!achado || !achado->base) return achado;
    return clientes.getById(achado->base->id);
}

// The registered customer a recipient names: by its id (deleted ones too), else by its CPF or CNPJ.
std::optional<ClienteDto> cadastroDe(const IClienteService& clientes, const VendaClienteDto& cliente) {
    // An id settles it: if that record is not found, the document is not tried.
    if (!cliente.idCliente.isEmpty()) return clientes.getById(cliente.idCliente, true);
    return porDocumento(clientes, documentoDe(cliente));
}

// A registry read on a worker; none without the customer service.
QCoro::Task<std::optional<ClienteDto>> lerCadastro(std::shared_ptr<IClienteService> clientes,
                                                   std::function<std::optional<ClienteDto>(const IClienteService&)> leitura) {
    // A missing service looks just like "not registered" to the callers, which then go on with the
    // sale's own data.
    if (!clientes) co_return std::nullopt;
    // Holds the service by shared pointer, so it lives until the worker is done with it.
    std::function<std::optional<ClienteDto>()> trabalho = [clientes, leitura = std::move(leitura)] { return leitura(*clientes); };
    QCoro::Task<std::optional<ClienteDto>> lido = delivery_controller::noTrabalhador(std::move(trabalho));
    co_return co_await std::move(lido);
}

// The sale's copy of a registered customer, with the address the sale had chosen when it still is
// one of the customer's.
VendaClienteDto copiaDe(const ClienteDto& cliente, const QString& idEndereco) {
    // An empty `idEndereco` is passed when the sale had chosen no address.
    return VendaClienteStoreFactory::fromClienteDto(cliente, idEndereco)->toDto();
}

// The board read again without holding the caller up; a failed read only goes to the log.
QCoro::Task<> recarregar(QPointer<DeliveryController> controller) {
    // Nobody awaits this task, so an exception leaving it would reach no one. The pointer is taken
    // by value and lives in the coroutine's own frame after the caller has returned.
    try {
        if (controller) co_await controller->load();
    } catch (const std::exception& e) {
        Logger::saveLogFile(e);
    }
}

}  // namespace
}  // namespace delivery_controller_nota_fiscal

// Returns the issued sale, or null when a confirmation was declined, the step ended with nothing
// issued or the controller was destroyed meanwhile. Failures and cancelled dialogs are thrown,
// after the reload has been started.
QCoro::Task<std::shared_ptr<VendaStore>> DeliveryController::transmitirNotaFiscal(std::shared_ptr<VendaStore> pedido) {
    using namespace delivery_controller_nota_fiscal;
    QPointer<DeliveryController> self(this);
    // One record for the whole run: the document question may write the typed number into it, both
    // issuing actions use it, and the returned store is built from it.
    auto registro = std::make_shared<VendaDto>(pedido->toDto());
    std::shared_ptr<VendaStore> emitida;
    std::exception_ptr falha;
    try {
        // The checks that need no answer come first, so the operator is not asked for a document
        // in vain.
        if (!podeEmitirNotaFiscal_) throw AppException(QStringLiteral("As configurações da nota fiscal não foram realizadas."));
        if (registro->itensNaoCancelados().isEmpty())
            throw AppException(QStringLiteral("Não é possível emitir a nota fiscal sem itens na ") +
                               EnumTipoVendaHelper::descricao(EnumTipoVenda::negociacao).toLower() + QStringLiteral("."));
        const std::shared_ptr<IDeliveryNotaFiscalDialogos> dialogos = s_.dialogosNotaFiscal;
        if (!dialogos) throw AppException(QStringLiteral("Operação cancelada."));

        QCoro::Task<std::optional<VendaClienteDto>> recebedor = informarCpfCnpjNaNotaAntesDeFinalizar(registro);
        // Shared with the step's actions: an edit from its recovery menu goes into the next attempt.
        auto cliente = std::make_shared<std::optional<VendaClienteDto>>(co_await std::move(recebedor));
        // The controller may be gone after any dialog, and the lines below read its members. This
        // exit also skips the reload, as there is no board left.
        if (!self) co_return std::shared_ptr<VendaStore>();
        // The recipient's own document wins, then the one noted on the sale for the invoice, then
        // that of the sale's customer. With all three blank the model rule below is given no
        // document at all.
        QString documento = documentoDe(*cliente);
        if (documento.trimmed().isEmpty()) documento = registro->cpfCnpjNotaFiscal;
        if (documento.trimmed().isEmpty()) documento = documentoDe(registro->cliente);
        const std::optional<NfeConfigDto> config = s_.nfeConfigAtual ? s_.nfeConfigAtual() : std::nullopt;
        const EnumModelo modelo = EnumModeloHelper::getModeloByRegra(
            documento.trimmed().isEmpty() ? std::nullopt : std::optional<QString>(documento), config);
        const QString descricao = EnumModeloHelper::descricao(modelo);
        // The recipient edited here may not become someone else: the model was chosen by its document.
        const auto mesmoDocumento = [documento](const std::optional<VendaClienteDto>& editado) {
            // Compares digits only, so new punctuation passes and another number does not. An edit
            // that comes back without a recipient counts as an empty document, and is refused if
            // one had been chosen.
            if (digitos(documentoDe(editado)) != digitos(documento))
                throw AppException(QStringLiteral("Não é possível alterar o CPF/CNPJ do cliente para emissão de NF-e."));
        };
        if (modelo == EnumModelo::NFe) {
            // Only an NF-e needs the full recipient data; for another model the recipient goes on
            // as found, possibly none.
            QCoro::Task<std::optional<VendaClienteDto>> edicao = editarClienteNFe(*cliente);
            std::optional<VendaClienteDto> editado = co_await std::move(edicao);
            if (!self) co_return std::shared_ptr<VendaStore>();
            // Checked before the assignment, so a refused edit never replaces the shared
            // recipient.
            mesmoDocumento(editado);
            *cliente = std::move(editado);
        }

        // Starts true because both questions are optional: with neither mode active the issue goes
        // ahead unasked. The production question is skipped once the first one was declined.
        bool confirmado = true;
        if (s_.modoHomologacao && s_.modoHomologacao()) {
            QCoro::Task<bool> homologacao = dialogos->confirmarHomologacao(modelo);
            confirmado = co_await std::move(homologacao);
        }
        if (confirmado && s_.confirmarProducao && s_.confirmarProducao()) {
            QCoro::Task<bool> producao = dialogos->confirmarProducao(modelo);
            confirmado = co_await std::move(producao);
        }
        // Declining is not an error: the block is skipped, the board is reloaded and null is
        // returned.
        if (confirmado && self) {
            // The conditional makes a temporary copy, which this reference keeps alive to the end
            // of the block.
            const std::optional<EnderecoDto>& endereco = registro->cliente ? registro->cliente->endereco : std::nullopt;
            // Stops an iFood order whose address has a city without its code, before anything is
            // sent.
            if (pedido->isIFood() && endereco && endereco->cidade && !endereco->cidade->codigoCidade)
                throw AppException(QStringLiteral("Não é possível emitir ") + descricao +
                                   QStringLiteral(" sem selecionar a cidade do cliente."));
            // The centralised base's copy first: another device may have issued it meanwhile.
            std::function<QCoro::Task<>()> verificacao = [servico = s_.deliveryService, pedido, descricao]() -> QCoro::Task<> {
                // Filled by the worker and read here after the wait; shared, so that it exists for
                // as long as either side needs it.
                auto nuvem = std::make_shared<std::optional<VendaDto>>();
                std::function<void()> leitura = [servico, local = pedido->toDto(), nuvem] {
                    if (servico) *nuvem = servico->validarVendasComCloud(local);
                };
                QCoro::Task<> espera = delivery_controller::noTrabalhador(std::move(leitura));
                co_await std::move(espera);
                // The store is updated here, once the worker is done, and not from the worker's
                // job. It comes before the test below, so an invoice id brought by the cloud copy
                // is noticed and stops a second issue.
                if (*nuvem) pedido->atualizarDados(*VendaStoreFactory::fromDto(**nuvem));
                if (!pedido->idNotaFiscal().isEmpty())
                    throw AppException(descricao + QStringLiteral(" já emitida por outro dispositivo."));
            };
            QCoro::Task<> aguarde = s_.dialogos->carregando(QStringLiteral("Aguarde..."), std::move(verificacao));
            co_await std::move(aguarde);

            // Turns true only when one of the two actions below has returned without throwing. The
            // step may end normally with nothing issued, so its return alone proves nothing.
            auto emitiu = std::make_shared<bool>(false);
            StepNotaFiscal::Opcoes opcoes;
            opcoes.modelo = modelo;
            opcoes.emitir = [vendas = s_.vendaService, registro, cliente, emitiu](bool tentarNovamente) {
                vendas->emitirNotaFiscal(*registro, *cliente, false, tentarNovamente);
                *emitiu = true;
            };
            // The third argument is what sets this action apart: true here, false in the online
            // one.
            opcoes.emitirOffline = [vendas = s_.vendaService, registro, cliente, emitiu] {
                vendas->emitirNotaFiscal(*registro, *cliente, true);
                *emitiu = true;
            };
            opcoes.continuarAposErroOffline = true;
            if (s_.ufEmitente) opcoes.ufEmitente = s_.ufEmitente();
            opcoes.trail.recarregarNfeConfig = s_.nfeConfigAtual;
            opcoes.trail.produtoService = s_.produtoService;
            // "EDITAR CLIENTE" after SEFAZ or the builder refused the recipient: the panel at
            // once, and the same document kept.
            opcoes.trail.editarCliente = [self, cliente, mesmoDocumento](VendaDto) -> QCoro::Task<> {
                // With the controller gone the recipient stays as it was.
                if (!self) co_return;
                QCoro::Task<std::optional<VendaClienteDto>> edicao = self->editarClienteNFe(*cliente, true);
                std::optional<VendaClienteDto> editado = co_await std::move(edicao);
                // A changed document throws before the assignment, so the next attempt still has
                // the previous recipient.
                mesmoDocumento(editado);
                *cliente = std::move(editado);
            };
            QCoro::Task<> passo = dialogos->emitir(std::make_shared<StepNotaFiscal>(std::move(opcoes)));
            co_await std::move(passo);
            if (*emitiu) emitida = VendaStoreFactory::fromDto(*registro);
        }
    } catch (...) {
        // Kept for later so that the reload below is started on this path too, before the caller
        // sees the failure.
        falha = std::current_exception();
    }
    // Whatever happened, the board shows the orders as now stored.
    recarregar(self);
    // The reload has been started but not awaited, so neither the error nor the result waits for
    // it.
    if (falha) std::rethrow_exception(falha);
    co_return emitida;
}

// Finds the recipient without asking when the sale's customer has a document, and asks for one
// otherwise. Empty means an invoice without an identified recipient, while a cancelled question
// throws. Of `venda` it changes only cpfCnpjNotaFiscal, and only for a typed document that is not
// registered.
QCoro::Task<std::optional<VendaClienteDto>> DeliveryController::informarCpfCnpjNaNotaAntesDeFinalizar(std::shared_ptr<VendaDto> venda) {
    using namespace delivery_controller_nota_fiscal;
    QPointer<DeliveryController> self(this);
    const std::shared_ptr<IClienteService> clientes = s_.clienteService;
    const std::optional<VendaClienteDto> proprio = venda->cliente;
    // The customer the sale names by its document, as the registry has it now.
    if (const QString documento = documentoDe(proprio); !documento.trimmed().isEmpty()) {
        QCoro::Task<std::optional<ClienteDto>> leitura =
            lerCadastro(clientes, [documento](const IClienteService& c) { return porDocumento(c, documento); });
        const std::optional<ClienteDto> cadastrado = co_await std::move(leitura);
        if (cadastrado) co_return copiaDe(*cadastrado, proprio->idClienteEndereco);
        // A customer known only to the sale is used with the data the sale has.
        co_return proprio;
    }
    const std::shared_ptr<IDeliveryNotaFiscalDialogos> dialogos = s_.dialogosNotaFiscal;
    if (!dialogos) throw AppException(QStringLiteral("Operação cancelada."));
    QCoro::Task<std::optional<DocumentoClienteResponse>> pergunta = dialogos->informarCpfCnpj();
    const std::optional<DocumentoClienteResponse> resposta = co_await std::move(pergunta);
    // Closing the dialog and cancelling it both end the issue; confirming it with a blank
    // document, below, does not.
    if (!resposta || resposta->cancelado) throw AppException(QStringLiteral("Operação cancelada."));
    const QString digitado = resposta->documento;
    if (digitado.trimmed().isEmpty()) co_return std::nullopt;
    QCoro::Task<std::optional<ClienteDto>> leitura =
        lerCadastro(clientes, [digitado](const IClienteService& c) { return porDocumento(c, digitado); });
    const std::optional<ClienteDto> cadastrado = co_await std::move(leitura);
    // No address was chosen for a customer found through a typed document, hence the empty id.
    if (cadastrado) co_return copiaDe(*cadastrado, QString());
    if (!self) co_return std::nullopt;
    // Noted on the sale record as well, where transmitirNotaFiscal looks when the recipient brings
    // no document.
    venda->cpfCnpjNotaFiscal = digitado;
    // Fourteen digits make a CNPJ and any other length is stored as a CPF: "00.111.222/0001-33"
    // has 14, "000.111.222-33" has 11. The number is kept as typed, and only the count ignores
    // punctuation.
    VendaClienteDto novo;
    novo.nomeCliente = QLatin1String("");
    (digitos(digitado).size() == 14 ? novo.cnpjCliente : novo.cpfCliente) = digitado;
    co_return novo;
}

// Repeats the panel until the recipient is complete enough for an NF-e; the one other way out is
// an exception. `forcarEdicao` opens the panel on the first pass even for a complete recipient,
// without the question about incomplete data.
QCoro::Task<std::optional<VendaClienteDto>> DeliveryController::editarClienteNFe(std::optional<VendaClienteDto> cliente,
                                                                                bool forcarEdicao) {
    using namespace delivery_controller_nota_fiscal;
    QPointer<DeliveryController> self(this);
    const std::shared_ptr<IDeliveryNotaFiscalDialogos> dialogos = s_.dialogosNotaFiscal;
    const std::shared_ptr<IClienteService> clientes = s_.clienteService;
    bool forcado = forcarEdicao;
    for (;;) {
        // The only return. After a forced edit, a complete recipient leaves here on the second
        // pass, while an incomplete one brings the question and then the panel again.
        if (!forcado && cliente && !cliente->incompletoParaNFe()) co_return cliente;
        if (!dialogos) throw AppException(QStringLiteral("Operação cancelada."));
        if (!forcado) {
            QCoro::Task<bool> pergunta = dialogos->dadosIncompletos();
            if (!co_await std::move(pergunta)) throw AppException(QStringLiteral("Operação cancelada."));
        }
        // The registered customer is what the panel edits; one typed only at the sale is
        // registered there under the document it has.
        const VendaClienteDto atual = cliente.value_or(VendaClienteDto{});
        // With no recipient at all `atual` has neither id nor document, so nothing is looked up
        // and the panel opens empty.
        QCoro::Task<std::optional<ClienteDto>> leitura =
            lerCadastro(clientes, [atual](const IClienteService& c) { return cadastroDe(c, atual); });
        const std::optional<ClienteDto> cadastrado = co_await std::move(leitura);
        // The registry's data replaces the sale's copy, keeping only the address the sale had
        // chosen.
        const VendaClienteDto aEditar = cadastrado ? copiaDe(*cadastrado, atual.idClienteEndereco) : atual;
        QCoro::Task<std::optional<VendaClienteDto>> painel = dialogos->editarCliente(aEditar);
        std::optional<VendaClienteDto> editado = co_await std::move(painel);
        if (!self) throw AppException(QStringLiteral("Operação cancelada."));
        if (!editado) {
            // Left without confirming: what the registry holds now is what the next pass checks.
            QCoro::Task<std::optional<ClienteDto>> releitura =
                lerCadastro(clientes, [aEditar](const IClienteService& c) { return cadastroDe(c, aEditar); });
            const std::optional<ClienteDto> relido = co_await std::move(releitura);
            // Nothing confirmed and nothing registered leaves no recipient to check, so the loop
            // cannot go on.
            if (!relido) throw AppException(QStringLiteral("Cliente não cadastrado."));
            editado = copiaDe(*relido, aEditar.idClienteEndereco);
        }
        cliente = std::move(editado);
        // Forcing holds for one pass; if it stayed on, the test at the top would never let a
        // complete recipient out.
        forcado = false;
    }
}
