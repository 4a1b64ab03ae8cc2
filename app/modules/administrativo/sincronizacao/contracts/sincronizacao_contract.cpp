#include "app/modules/administrativo/sincronizacao/contracts/sincronizacao_contract.h"

#include <array>
#include <utility>

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"
#include "app/modules/administrativo/sincronizacao/contracts/contract_type_exception.h"

namespace {

const char* const kContrato = "SincronizacaoContract";

// In the order the lookups walk them: the first match wins both ways.
const std::array<std::pair<const QString*, int>, 3> kOperacoes{{
    {&SincronizacaoDto::kInsert, 0},
    {&SincronizacaoDto::kUpdate, 1},
    {&SincronizacaoDto::kDelete, 2},
}};

}  // namespace

int SincronizacaoContract::codigoOperacao(const QString& operacao) {
    for (const auto& [texto, codigo] : kOperacoes)
        if (*texto == operacao) return codigo;
    throw ContractTypeException(QString::fromLatin1(kContrato), QStringLiteral("operacao"));
}

QString SincronizacaoContract::operacaoDoCodigo(int codigo) {
    for (const auto& [texto, valor] : kOperacoes)
        if (valor == codigo) return *texto;
    throw ContractTypeException(QString::fromLatin1(kContrato), QStringLiteral("operacao"));
}

SincronizacaoContract& SincronizacaoContract::fromJson(const nlohmann::ordered_json& json) {
    const ContractJson::Leitor leitor(json, kContrato);
    SincronizacaoDto change;
    BaseDtoFields base;
    const auto id = json.find("id");
    if (id != json.end() && id->is_number_integer())
        base.id = QString::number(id->get<qint64>());
    else
        base.id = leitor.texto("id");
    base.dataHoraCriado = leitor.dataHora("dataHora");
    change.base = base;
    change.nomeEntidade = leitor.textoObrigatorio("nomeEntidade");
    change.idEntidade = leitor.textoObrigatorio("idEntidade");
    change.operacao = operacaoDoCodigo(leitor.inteiroObrigatorio("operacao"));
    idDispositivo_ = leitor.texto("idDispositivo");
    record_ = std::move(change);
    return *this;
}

nlohmann::ordered_json SincronizacaoContract::toJson() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    const std::optional<BaseDtoFields>& base = record_ ? record_->base : std::nullopt;
    json["id"] = base ? ContractJson::texto(base->id) : nlohmann::ordered_json();
    json["dataHora"] = base ? ContractJson::dataHora(base->dataHoraCriado) : nlohmann::ordered_json();
    json["nomeEntidade"] = ContractJson::texto(record_ ? record_->nomeEntidade : QString());
    json["idEntidade"] = ContractJson::texto(record_ ? record_->idEntidade : QString());
    json["idDispositivo"] = ContractJson::texto(idDispositivo_);
    json["operacao"] = codigoOperacao(record_ ? record_->operacao : QString());
    return json;
}

qint64 SincronizacaoContract::idComoInteiro() const {
    if (!record_ || !record_->base) return 0;
    return record_->base->id.toLongLong();
}
