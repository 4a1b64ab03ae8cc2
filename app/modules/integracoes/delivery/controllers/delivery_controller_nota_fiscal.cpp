#include <QPointer>
#include <QRegularExpression>
#include <algorithm>

#include "app/modules/integracoes/delivery/controllers/delivery_controller.h"
#include "app/modules/integracoes/delivery/controllers/delivery_controller_trabalho.h"
#include "app/modules/integracoes/delivery/services/delivery_service.h"
#include "app/modules/pdv/submodules/venda/factories/venda_store_factory.h"
#include "app/modules/pdv/submodules/venda/services/i_venda_service.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/modules/pdv/submodules/venda/enums/enum_tipo_venda.h"
#include "app/shared/utils/logger.h"

namespace delivery_controller_nota_fiscal {
namespace {

QString digitos(const QString& documento) { return QString(documento).remove(QRegularExpression(QStringLiteral("\\D"))); }

// The document of a sale customer: its CPF, else its CNPJ; empty without either.
QString documentoDe(const std::optional<VendaClienteDto>& cliente) {
    if (!cliente) return {};
    return !cliente->cpfCliente.trimmed().isEmpty() ? cliente->cpfCliente : cliente->cnpjCliente;
}

// The board read again without holding the caller up; a failed read only goes to the log.
QCoro::Task<> recarregar(QPointer<DeliveryController> controller) {
    try {
        if (controller) co_await controller->load();
    } catch (const std::exception& e) {
        Logger::saveLogFile(e);
    }
}

}  // namespace
}  // namespace delivery_controller_nota_fiscal

QCoro::Task<std::shared_ptr<VendaStore>> DeliveryController::transmitirNotaFiscal(std::shared_ptr<VendaStore> pedido) {
    using namespace delivery_controller_nota_fiscal;
    QPointer<DeliveryController> self(this);
    auto registro = std::make_shared<VendaDto>(pedido->toDto());
    std::shared_ptr<VendaStore> emitida;
    std::exception_ptr falha;
    try {
        if (!podeEmitirNotaFiscal_) throw AppException(QStringLiteral("As configurações da nota fiscal não foram realizadas."));
        if (registro->itensNaoCancelados().isEmpty())
            throw AppException(QStringLiteral("Não é possível emitir a nota fiscal sem itens na ") +
                               EnumTipoVendaHelper::descricao(EnumTipoVenda::negociacao).toLower() + QStringLiteral("."));
        const std::shared_ptr<IDeliveryNotaFiscalDialogos> dialogos = s_.dialogosNotaFiscal;
        if (!dialogos) throw AppException(QStringLiteral("Operação cancelada."));

        // The recipient: the sale's own customer with a document, or the document typed now
        // (none: the note goes without a recipient).
        std::optional<VendaClienteDto> cliente;
        if (!documentoDe(registro->cliente).trimmed().isEmpty()) {
            cliente = registro->cliente;
        } else {
            QCoro::Task<std::optional<DocumentoClienteResponse>> pergunta = dialogos->informarCpfCnpj();
            const std::optional<DocumentoClienteResponse> resposta = co_await std::move(pergunta);
            if (!resposta || resposta->cancelado) throw AppException(QStringLiteral("Operação cancelada."));
            if (!resposta->documento.trimmed().isEmpty()) {
                registro->cpfCnpjNotaFiscal = resposta->documento;
                VendaClienteDto digitado;
                (digitos(resposta->documento).size() == 14 ? digitado.cnpjCliente : digitado.cpfCliente) = resposta->documento;
                cliente = digitado;
            }
        }
        QString documento = documentoDe(cliente);
        if (documento.trimmed().isEmpty()) documento = registro->cpfCnpjNotaFiscal;
        if (documento.trimmed().isEmpty()) documento = documentoDe(registro->cliente);
        const std::optional<NfeConfigDto> config = s_.nfeConfigAtual ? s_.nfeConfigAtual() : std::nullopt;
        const EnumModelo modelo = EnumModeloHelper::getModeloByRegra(
            documento.trimmed().isEmpty() ? std::nullopt : std::optional<QString>(documento), config);
        const QString descricao = EnumModeloHelper::descricao(modelo);
        // An NF-e names its recipient in full: its document and a complete address.
        if (modelo == EnumModelo::NFe && (!cliente || documentoDe(cliente).trimmed().isEmpty() || !cliente->endereco ||
                                          cliente->endereco->incompleto()))
            throw AppException(QStringLiteral("Cliente com dados incompletos para emissão da NF-e."));

        bool confirmado = true;
        if (s_.modoHomologacao && s_.modoHomologacao()) {
            QCoro::Task<bool> homologacao = dialogos->confirmarHomologacao(modelo);
            confirmado = co_await std::move(homologacao);
        }
        if (confirmado && s_.confirmarProducao && s_.confirmarProducao()) {
            QCoro::Task<bool> producao = dialogos->confirmarProducao(modelo);
            confirmado = co_await std::move(producao);
        }
        if (confirmado && self) {
            const std::optional<EnderecoDto>& endereco = registro->cliente ? registro->cliente->endereco : std::nullopt;
            if (pedido->isIFood() && endereco && endereco->cidade && !endereco->cidade->codigoCidade)
                throw AppException(QStringLiteral("Não é possível emitir ") + descricao +
                                   QStringLiteral(" sem selecionar a cidade do cliente."));
            // The centralised base's copy first: another device may have issued it meanwhile.
            std::function<QCoro::Task<>()> verificacao = [servico = s_.deliveryService, pedido, descricao]() -> QCoro::Task<> {
                auto nuvem = std::make_shared<std::optional<VendaDto>>();
                std::function<void()> leitura = [servico, local = pedido->toDto(), nuvem] {
                    if (servico) *nuvem = servico->validarVendasComCloud(local);
                };
                QCoro::Task<> espera = delivery_controller::noTrabalhador(std::move(leitura));
                co_await std::move(espera);
                if (*nuvem) pedido->atualizarDados(*VendaStoreFactory::fromDto(**nuvem));
                if (!pedido->idNotaFiscal().isEmpty())
                    throw AppException(descricao + QStringLiteral(" já emitida por outro dispositivo."));
            };
            QCoro::Task<> aguarde = s_.dialogos->carregando(QStringLiteral("Aguarde..."), std::move(verificacao));
            co_await std::move(aguarde);

            auto emitiu = std::make_shared<bool>(false);
            StepNotaFiscal::Opcoes opcoes;
            opcoes.modelo = modelo;
            opcoes.emitir = [vendas = s_.vendaService, registro, cliente, emitiu](bool tentarNovamente) {
                vendas->emitirNotaFiscal(*registro, cliente, false, tentarNovamente);
                *emitiu = true;
            };
            opcoes.emitirOffline = [vendas = s_.vendaService, registro, cliente, emitiu] {
                vendas->emitirNotaFiscal(*registro, cliente, true);
                *emitiu = true;
            };
            opcoes.continuarAposErroOffline = true;
            if (s_.ufEmitente) opcoes.ufEmitente = s_.ufEmitente();
            opcoes.trail.recarregarNfeConfig = s_.nfeConfigAtual;
            QCoro::Task<> passo = dialogos->emitir(std::make_shared<StepNotaFiscal>(std::move(opcoes)));
            co_await std::move(passo);
            if (*emitiu) emitida = VendaStoreFactory::fromDto(*registro);
        }
    } catch (...) {
        falha = std::current_exception();
    }
    // Whatever happened, the board shows the orders as now stored.
    recarregar(self);
    if (falha) std::rethrow_exception(falha);
    co_return emitida;
}
