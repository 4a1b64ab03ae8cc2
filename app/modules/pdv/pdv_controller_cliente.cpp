// Who and where the counter's sale is for: its customer, its delivery fee and driver, the
// table a tab is served on and the name of a walk-in service.
#include "app/modules/cliente/services/cliente_salvar_com_cidades.h"
#include "app/modules/cliente/services/i_cliente_service.h"
#include "app/modules/cliente/stores/cliente_store.h"
#include "app/modules/pdv/pdv_controller.h"
#include "app/modules/pdv/submodules/venda/stores/preco_utils.h"
#include "app/modules/pdv/submodules/venda/stores/venda_delivery_taxa_entrega_store.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace {

const QString kSomenteDeliveryEntregador = QStringLiteral("\"Entregador\" está disponível apenas para delivery.");

}  // namespace

QCoro::Task<> PdvController::selecionarCliente() {
    QPointer<PdvController> self(this);
    // The sale is held from before the wait, so the choice goes to the sale the page was opened
    // for even if venda_ has been replaced by then.
    const std::shared_ptr<VendaStore> venda = venda_;
    const std::shared_ptr<VendaClienteStore> anterior = venda->cliente();
    if (isDelivery()) {
        // The address is demanded only when the order is delivered to one. A pickup, or a sale
        // without delivery data, opens the pane with no required field.
        const bool enderecoRequerido =
            venda->delivery() && venda->delivery()->tipoEntrega() == EnumDeliveryTipoEntrega::entregaNoEndereco;
        QList<CampoRequerido> campos;
        if (enderecoRequerido) campos << CampoRequerido::endereco;
        QCoro::Task<std::shared_ptr<VendaClienteStore>> painel = s_.dialogos->clienteDelivery(anterior, campos, false);
        const std::shared_ptr<VendaClienteStore> escolhido = co_await std::move(painel);
        if (!self) co_return;
        if (escolhido) venda->setCliente(escolhido);
    } else {
        QCoro::Task<std::optional<ClienteDto>> busca = s_.dialogos->buscarCliente();
        const std::optional<ClienteDto> escolhido = co_await std::move(busca);
        if (!self) co_return;
        if (escolhido) {
            // A record without a base yields an empty id. Receipts survive only when the ids
            // match: from "a" to "a" they stay, while from "a" to "b", or from no customer to "a",
            // they are cleared.
            const QString idEscolhido = escolhido->base ? escolhido->base->id : QString();
            // The receipts taken with the sale belong to its customer's account.
            if ((!anterior || anterior->idCliente != idEscolhido) && !venda->recebimentos().isEmpty())
                venda->setRecebimentos({});
            venda->setCliente(VendaClienteStoreFactory::fromClienteDto(*escolhido, QString()));
            // Also runs when the same customer is chosen again, so a document typed by hand does
            // not outlive a new choice.
            venda->setCpfCnpjNotaFiscal(QString());
        }
    }
    // Compares pointers, not ids. Choosing the same customer again builds a new store and so
    // counts the sales again, while closing the page leaves the pointer equal and skips the query.
    if (venda->cliente() != anterior) buscarVendasPorCliente();
}

void PdvController::buscarVendasPorCliente() {
    const std::shared_ptr<VendaClienteStore>& cliente = venda_->cliente();
    // Only a customer with an id can be looked up. Without one, or without the sales service, no
    // query is made.
    if (cliente && !cliente->idCliente.isEmpty() && a_.vendaService)
        setQtdVendasCliente(a_.vendaService->getQtdVendasPorCliente(cliente->idCliente));
}

// Turns the customer typed on the sale into a registered one: a record is built from it, given a
// city if it lacks one, saved behind a progress dialog, and the saved result replaces the sale's
// customer.
QCoro::Task<> PdvController::cadastrarClienteDaVenda() {
    QPointer<PdvController> self(this);
    const std::shared_ptr<VendaStore> venda = venda_;
    const std::shared_ptr<VendaClienteStore> cliente = venda->cliente();
    if (!cliente) co_return;
    ClienteDto registro = ClienteStore::fromNovoVendaClienteStore(*cliente)->toDto();
    const std::shared_ptr<EnderecoStore>& endereco = cliente->endereco();
    // A city counts only when its base has an id; one with just a name is treated as missing and
    // gets the fallback below.
    const bool comCidade = endereco && endereco->cidade() && endereco->cidade()->base && !endereco->cidade()->base->id.isEmpty();
    // The company's own city stands in, and it is put on every address of the record. Without
    // company data the record goes on with no city added.
    if (!comCidade && dadosEmpresa_ && dadosEmpresa_->endereco.cidade)
        for (ClienteEnderecoDto& e : registro.clienteEnderecos) e.endereco.cidade = dadosEmpresa_->endereco.cidade;
    // Shared between the job and this coroutine. The job owns its services, its copy of the record
    // and this result, so it needs nothing from the controller while it runs.
    auto salvo = std::make_shared<ClienteDto>();
    const std::shared_ptr<IClienteService> clientes = a_.clienteService;
    const std::shared_ptr<ICidadeService> cidades = a_.cidadeService;
    const std::function<void()> gravar = [clientes, cidades, registro, salvo] {
        // Checked inside the job, so an unavailable service is reported by the same route as a
        // save that fails.
        if (!clientes || !cidades) throw AppException(QStringLiteral("Cadastro de clientes indisponível."));
        *salvo = salvarClienteComCidades(*clientes, *cidades, registro);
    };
    QCoro::Task<> carregando = s_.dialogos->carregando(QStringLiteral("Salvando cliente..."), gravar);
    co_await std::move(carregando);
    if (!self) co_return;
    // The address id selected before the save is passed on, so the new store can keep the same
    // address chosen.
    venda->setCliente(VendaClienteStoreFactory::fromClienteDto(*salvo, cliente->idEnderecoSelecionado()));
}

QCoro::Task<> PdvController::selecionarTaxaDelivery() {
    // Refuses before any page opens. The exception leaves through the task, so the caller sees it
    // on awaiting.
    if (!isDelivery() || !venda_->delivery())
        throw AppException(QStringLiteral("\"Taxa de entrega\" está disponível apenas para delivery."));
    QPointer<PdvController> self(this);
    const std::shared_ptr<VendaStore> venda = venda_;
    QCoro::Task<std::optional<TaxaDeliveryDto>> busca = s_.dialogos->buscarTaxaDelivery();
    const std::optional<TaxaDeliveryDto> taxa = co_await std::move(busca);
    if (!self || !taxa) co_return;
    const std::shared_ptr<VendaDeliveryStore>& delivery = venda->delivery();
    // The fee must be set before the discount is worked out, because the calculation below reads
    // it back from the delivery.
    delivery->setTaxaEntrega(VendaDeliveryTaxaEntregaStoreFactory::fromTaxaEntregaDto(*taxa));
    // A free-delivery coupon keeps the sale's discount equal to the fee.
    if (!delivery->idConfigCupomDesconto.isEmpty() && delivery->tipoAplicacaoCupom == EnumAplicacaoCupom::entregaGratis &&
        delivery->valorDescontoAplicadoCupom.value_or(0) > 0) {
        // With items of 90 and a fee of 10, the discount is 10 out of 100, that is 10%. The fee
        // belongs in the total too, since the percentage covers items and fee together.
        const double valorTaxa = delivery->taxaEntrega() ? delivery->taxaEntrega()->valor() : 0;
        venda->setDescontoPercentual(
            PrecoUtils::calcularDescontoPercentual(venda->valorTotalLiquidoItens() + valorTaxa, valorTaxa));
    }
}

QCoro::Task<> PdvController::selecionarEntregador() {
    if (!isDelivery()) throw AppException(kSomenteDeliveryEntregador);
    QPointer<PdvController> self(this);
    const std::shared_ptr<VendaStore> venda = venda_;
    QCoro::Task<std::optional<EntregadorConfigDto>> busca = s_.dialogos->buscarEntregador(rovixHabilitado());
    const std::optional<EntregadorConfigDto> entregador = co_await std::move(busca);
    // Closing the page without a choice leaves the current driver in place.
    if (self && entregador) venda->setEntregador(EntregadorConfigFactory::fromDto(*entregador));
}

QCoro::Task<> PdvController::alterarEntregador() {
    const std::shared_ptr<VendaStore> venda = venda_;
    const std::shared_ptr<EntregadorStore> anterior = venda->entregador();
    if (!isDelivery()) throw AppException(kSomenteDeliveryEntregador);
    QPointer<PdvController> self(this);
    std::optional<EntregadorConfigDto> atual;
    if (anterior) atual = anterior->toDto();
    QCoro::Task<std::optional<EntregadorConfigDto>> edicao = s_.dialogos->editarEntregador(atual, false, rovixHabilitado());
    const std::optional<EntregadorConfigDto> editado = co_await std::move(edicao);
    if (!self) co_return;
    // A cancelled edit puts back the very store held before the page opened, or none if the sale
    // had no driver.
    venda->setEntregador(editado ? EntregadorConfigFactory::fromDto(*editado) : anterior);
}

// Has three answers: nullopt when there is no service at all, otherwise the setting as true or
// false. Callers pass it on unchanged, so the pages can tell "absent" from "off".
std::optional<bool> PdvController::rovixHabilitado() const {
    if (!a_.rovixService) return std::nullopt;
    return rovix_.rovixHabilitado;
}

void PdvController::preencherComPedidoCliente(VendaStore& pedido) {
    setPageViewItemActive(1);
    // The ids are renewed before the items join, using this sale's base, so they belong to this
    // sale and do not clash with the past order's. This changes the order passed in.
    pedido.recriarIds(venda_->base());
    venda_->setItens(venda_->itens() + pedido.itens());
}

// Asks for a table only when the settings want one, the sale is a tab service and its location is
// still empty. Any other case returns without opening the page.
QCoro::Task<> PdvController::solicitarLocalizacaoComanda() {
    if (!configMesasComandas_ || !configMesasComandas_->pedirLocalizacao) co_return;
    if (!venda_->atendimento() || !venda_->atendimento()->localizacao().isEmpty()) co_return;
    if (configMesasComandas_->tipoAtendimento != EnumTipoAtendimentoConfig::comandas || !isAtendimento()) co_return;
    QPointer<PdvController> self(this);
    const std::shared_ptr<VendaStore> venda = venda_;
    QCoro::Task<std::optional<IPdvDialogos::MesaEscolhida>> pagina = s_.dialogos->localizacaoComanda();
    const std::optional<IPdvDialogos::MesaEscolhida> mesa = co_await std::move(pagina);
    if (!self) co_return;
    // Leaving this page is an error, unlike the other choices here, so a caller awaiting the task
    // does not carry on without a table.
    if (!mesa) throw AppException(QStringLiteral("Mesa não selecionada."));
    // The service is looked up again because it may have gone from the sale during the wait. A
    // choice without a number stores an empty location, so the next call asks again.
    if (venda->atendimento())
        venda->atendimento()->setLocalizacao(mesa->numero ? QString::number(*mesa->numero) : QString());
}

QCoro::Task<> PdvController::editarIdentificadorComanda(QString tituloAtual) {
    if (!venda_->atendimento()) co_return;
    QPointer<PdvController> self(this);
    const std::shared_ptr<VendaStore> venda = venda_;
    QCoro::Task<QString> dialogo = s_.dialogos->atendimentoAvulso(venda->atendimento()->identificador());
    const QString identificador = co_await std::move(dialogo);
    // A blank answer counts as cancelled. Trimming serves this test only, and the name goes on as
    // typed.
    if (!self || identificador.trimmed().isEmpty()) co_return;
    auto atendimentos = s_.vendaAtendimentoService;
    const auto verificar = [atendimentos, identificador, tituloAtual] {
        // A name equal to the title already shown is not looked up, since it could be found in use
        // by this same service.
        if (identificador != tituloAtual && atendimentos &&
            !atendimentos->verificaIdentificadorDisponivelAtendimentoAvulso(identificador))
            throw AppException(QStringLiteral("Identificador \"") + identificador + QStringLiteral("\" já está sendo utilizado."));
    };
    QCoro::Task<> verificacao = s_.dialogos->carregando(QStringLiteral("Editando atendimento..."), verificar);
    co_await std::move(verificacao);
    // Reached only when the check did not throw, so a refused name leaves the old one on the sale.
    if (self && venda->atendimento()) venda->atendimento()->setIdentificador(identificador);
}
