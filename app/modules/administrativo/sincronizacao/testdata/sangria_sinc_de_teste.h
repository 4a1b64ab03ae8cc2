#pragma once

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"
#include "app/modules/administrativo/sincronizacao/services/base_sinc_service.h"
#include "app/modules/pdv/submodules/sangria/repositories/sangria_repository_local.h"

// A withdrawal's JSON as the tests' centralised base keeps it: the base fields, the device,
// the amount and the operator.
class SangriaContractDeTeste : public ISincContract<SangriaDto> {
public:
    SangriaContractDeTeste(std::optional<SangriaDto> record, QString idDispositivo)
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override {
        nlohmann::ordered_json json = nlohmann::ordered_json::object();
        ContractJson::escreverBase(json, record_->base, false);
        ContractJson::escreverIdDispositivo(json, record_->idDispositivo);
        json["valor"] = ContractJson::numero(record_->valor);
        json["idOperador"] = ContractJson::texto(record_->idOperador);
        return json;
    }
    SangriaContractDeTeste& fromJson(const nlohmann::ordered_json& json) override {
        const ContractJson::Leitor leitor(json, "SangriaContractDeTeste");
        SangriaDto sangria;
        sangria.base = leitor.base();
        sangria.idDispositivo = leitor.texto("idDispositivo");
        sangria.valor = leitor.numero("valor").value_or(0);
        sangria.idOperador = leitor.texto("idOperador");
        record_ = std::move(sangria);
        return *this;
    }
};

// The withdrawals' sync over the real table, with hooks that record what they saw.
class SangriaSincDeTeste : public BaseSincService<SangriaDto, SangriaContractDeTeste, SangriaRepositoryLocal> {
public:
    SangriaSincDeTeste() : BaseSincService(std::make_shared<SangriaRepositoryLocal>()) {}

    QString endPoint() const override { return QStringLiteral("sangrias"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("sangrias"); }

    QStringList depoisDeSalvarVistos;
    // The withdrawal whose after-save hook fails, once it has been seen.
    QString depoisDeSalvarFalhaEm;

protected:
    void depoisDeSalvar(const SangriaDto& record) override {
        depoisDeSalvarVistos.append(record.base->id);
        if (record.base->id == depoisDeSalvarFalhaEm) throw AppException(QStringLiteral("Aviso da sangria recusado."));
    }
};
