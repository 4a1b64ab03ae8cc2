#include "app/modules/cliente/services/cliente_service.h"

#include "app/modules/administrativo/sincronizacao/services/sinc_service_exigido.h"
#include "app/shared/dtos/uuid.h"
#include "app/modules/pdv/submodules/venda/stores/venda_cliente_store.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/string_extension.h"

std::optional<ClienteDto> ClienteService::getById(const QString& id, bool deleted) const {
    if (id.isEmpty()) return std::nullopt;
    return BaseService::getById(id, deleted);
}

ClienteDto ClienteService::saveOrUpdate(const ClienteDto& cliente) {
    ClienteDto registro = cliente;
    // A record made on a screen may come without base fields: it is new, and so are its addresses.
    if (!registro.base) registro.base = BaseDtoFields{};
    for (ClienteEnderecoDto& endereco : registro.clienteEnderecos)
        if (!endereco.base) endereco.base = BaseDtoFields{};
    // The first versions wrote customers without a creation time: one read from its row is
    // updated, not inserted again under its own id.
    const bool novo = isNew(registro) && (registro.base->id.isEmpty() || !repository().dataExists(registro.base->id));
    // While the centralised base is active the customer and its addresses travel before they
    // are stored: they take their ids first, so the cloud's rows and this device's are the same.
    if (novo && registro.base->id.isEmpty()) registro.base->id = Uuid::v1();
    for (ClienteEnderecoDto& endereco : registro.clienteEnderecos)
        if (endereco.base->id.isEmpty()) endereco.base->id = Uuid::v1();
    // The centralised base is written before this device's file: it must get nothing the
    // device would then refuse.
    repository().validate(registro, BaseCentralizadaState::ativada());
    return write(registro, novo);
}

void ClienteService::deleteCliente(const ClienteDto& cliente) {
    // The receivables decide inside the deletion's own transaction, so no instalment written
    // in between is missed. While the centralised base is active its answer comes before that
    // transaction opens (nobody waits on the database meanwhile), so they are read before it
    // too: a customer with one is never deleted there.
    if (BaseCentralizadaState::ativada()) recusarComContasAReceber(cliente, nullptr);
    deleteRecordVerificando(cliente, [&](DatabaseExecutor& txn) { recusarComContasAReceber(cliente, &txn); });
}

void ClienteService::recusarComContasAReceber(const ClienteDto& cliente, DatabaseExecutor* txn) const {
    const QString id = cliente.base ? cliente.base->id : QString();
    if (!id.isEmpty() && !contas_->get(id, QString(), txn).isEmpty())
        throw AppException(QStringLiteral("Existem contas a receber deste cliente."));
}

QList<ClienteDto> ClienteService::getByTelefone(const QString& texto) const {
    return repository().getByTelefone(StringExtension::extractNumbers(texto), kLimiteBuscaTelefone);
}

std::optional<ClienteDto> ClienteService::getByCpfCnpj(const QString& documento) const {
    const QString digitos = StringExtension::removerMaskCpfCnpj(documento);
    if (digitos.isEmpty()) return std::nullopt;
    return repository().getByCpfCnpj(digitos);
}

std::shared_ptr<VendaClienteStore> ClienteService::atualizarCnpjCpfCliente(const QString& cpfCnpj,
                                                                           std::shared_ptr<VendaClienteStore> cliente) {
    if (!cliente) throw ArgumentError::notNull(QStringLiteral("cliente"));
    const bool cpf = StringExtension::removerMaskCpfCnpj(cpfCnpj).size() < 14;
    if (cliente->idCliente.isEmpty()) {
        if (cpf)
            cliente->setCpf(cpfCnpj);
        else
            cliente->setCnpj(cpfCnpj);
        return cliente;
    }
    std::optional<ClienteDto> registro = getById(cliente->idCliente);
    if (!registro) throw AppException(QStringLiteral("Cliente não encontrado."));
    (cpf ? registro->cpf : registro->cnpj) = cpfCnpj;
    const ClienteDto salvo = saveOrUpdate(*registro);
    return VendaClienteStoreFactory::fromClienteDto(salvo, cliente->idEnderecoSelecionado());
}

std::optional<ClienteDto> ClienteService::onPostBaseCentralizada(const ClienteDto& cliente) {
    ClienteDto resposta = cliente;
    resposta.base = sincServiceExigido(sinc_).post(cliente).base;
    return resposta;
}

std::optional<ClienteDto> ClienteService::onPutBaseCentralizada(const ClienteDto& cliente, DatabaseExecutor*) {
    ClienteDto resposta = cliente;
    resposta.base = sincServiceExigido(sinc_).put(cliente).base;
    return resposta;
}

std::optional<ClienteDto> ClienteService::onDeleteBaseCentralizada(const ClienteDto& cliente) {
    ClienteDto deletado = cliente;
    const QDateTime quando = deletado.base ? deletado.base->dataHoraDeletado : QDateTime();
    for (ClienteEnderecoDto& endereco : deletado.clienteEnderecos)
        if (endereco.base) endereco.base->dataHoraDeletado = quando;
    return onPutBaseCentralizada(deletado, nullptr);
}
