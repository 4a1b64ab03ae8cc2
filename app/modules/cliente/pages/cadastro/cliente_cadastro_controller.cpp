/*
 * Reads, saves and deletes the customer held in the store, then reports the outcome to the list
 * and closes the page. Saving and deleting leave a short record in a shared field, which the
 * matching after-step reads, so each after-step has to follow its own operation. A refusal leaves
 * as an exception before that field is changed.
 */
#include "app/modules/cliente/pages/cadastro/cliente_cadastro_controller.h"

#include <QDesktopServices>
#include <QUrl>

#include "app/modules/cliente/pages/busca/cliente_busca_controller.h"
#include "app/modules/cliente/services/i_cliente_service.h"
#include "app/modules/administrativo/financeiro_config/services/financeiro_config_service.h"
#include "app/modules/conta_pagar_receber/factories/recebimento_pagamento_store_factory.h"
#include "app/modules/conta_pagar_receber/services/conta_pagar_receber_service.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/stores/loading_scope.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/double_extension.h"

ClienteCadastroController::ClienteCadastroController(std::shared_ptr<IClienteService> clientes,
                                                     std::shared_ptr<ClienteBuscaController> lista,
                                                     std::shared_ptr<ICidadeService> cidades,
                                                     std::shared_ptr<ContaPagarReceberService> contas,
                                                     std::optional<CidadeDto> cidadeEmpresa,
                                                     std::shared_ptr<FinanceiroConfigService> financeiro)
    : clientes_(std::move(clientes)),
      lista_(std::move(lista)),
      cidades_(std::move(cidades)),
      contas_(std::move(contas)),
      financeiro_(std::move(financeiro)),
      cidadeEmpresa_(std::move(cidadeEmpresa)) {}

ClienteCadastroController::~ClienteCadastroController() = default;

void ClienteCadastroController::load() {
    const LoadingScope carregando(*this);
    // Filled apart and moved in at the end, so a read that throws leaves the earlier instalments
    // whole. A customer not stored yet ends with an empty list.
    QList<std::shared_ptr<RecebimentoPagamentoStore>> recebimentos;
    if (clienteStore_->armazenado() && clienteStore_->base) {
        // With no service or no stored configuration, the default one is used.
        const FinanceiroConfigDto config =
            (financeiro_ ? financeiro_->get() : std::nullopt).value_or(FinanceiroConfigDto());
        for (const ContaPagarReceberDto& conta : contas_->get(clienteStore_->base->id, QString()))
            recebimentos << RecebimentoPagamentoStoreFactory::novo(conta, config);
    }
    recebimentos_ = std::move(recebimentos);
}

double ClienteCadastroController::valorTotalLiquidoRecebimentosPagamentos() const {
    // Adding whole cents avoids the drift of binary fractions: 50.10 and 49.95 become 5010 + 4995
    // = 10005, which is returned as 100.05.
    qint64 centavos = 0;
    for (const auto& recebimento : recebimentos_) centavos += DoubleExtension::toCents(recebimento->valorLiquido());
    return double(centavos) / 100.0;
}

void ClienteCadastroController::save() {
    // A separate record, so a city dropped below stays in the store and on the form.
    ClienteDto cliente = clienteStore_->toDto();
    for (ClienteEnderecoDto& endereco : cliente.clienteEnderecos)
        if (endereco.endereco.cidade && endereco.endereco.cidade->descricao.isEmpty()) endereco.endereco.cidade.reset();
    gravado_ = clientes_->saveOrUpdate(cliente).toSimple();
}

void ClienteCadastroController::deleteRecord() {
    // Judges by the instalments of the last load; later ones are left to the service.
    if (!recebimentos_.isEmpty()) throw AppException(QStringLiteral("Existem contas a receber deste cliente."));
    clientes_->deleteCliente(clienteStore_->toDto());
    gravado_ = clienteStore_->toSimpleDto();
}

void ClienteCadastroController::afterSave() {
    // The list is optional, and the page closes with or without it. The flag tells a save (false)
    // from a deletion (true).
    if (gravado_ && lista_) lista_->notifyOnDataChanged(*gravado_, false);
    Navigator::instance().popRoute();
}

void ClienteCadastroController::afterDelete() {
    if (gravado_ && lista_) lista_->notifyOnDataChanged(*gravado_, true);
    Navigator::instance().popRoute();
}

void ClienteCadastroController::launcherUrlEmail(const QString& email) {
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    // Set as a path rather than parsed from one string, so a "?" in the address does not start a
    // query.
    url.setPath(email.trimmed());
    if (!QDesktopServices::openUrl(url)) throw AppException(QStringLiteral("Não foi possível abrir a aplicação de email."));
}
