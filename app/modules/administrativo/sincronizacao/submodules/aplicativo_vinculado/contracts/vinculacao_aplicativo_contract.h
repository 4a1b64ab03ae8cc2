#pragma once

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"
#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"

// A device linked to a companion app (record T, whose link id is the member `idVinculacao`):
// the link id and the device's name are required; the contract's device id goes last.
template <typename T, QString T::*idVinculacao>
class VinculacaoAplicativoContract : public ISincContract<T> {
public:
    VinculacaoAplicativoContract(const char* nome, std::optional<T> record, QString idDispositivo)
        : ISincContract<T>(std::move(record), std::move(idDispositivo)), nome_(nome) {}

    nlohmann::ordered_json toJson() const override {
        using namespace ContractJson;
        const T& r = *this->record_;
        Json json = Json::object();
        escreverBase(json, r.base, false);
        json["dataHoraUltimaAlteracao"] = dataHora(r.base ? r.base->dataHoraUltimaAlteracao : QDateTime());
        json["idVinculacao"] = texto(r.*idVinculacao);
        json["nomeDispositivo"] = texto(r.nomeDispositivo);
        escreverIdDispositivo(json, this->idDispositivo_);
        return json;
    }

    VinculacaoAplicativoContract& fromJson(const nlohmann::ordered_json& json) override {
        using namespace ContractJson;
        const Leitor l(json, nome_);
        T r;
        r.base = l.base();
        r.*idVinculacao = l.textoObrigatorio("idVinculacao");
        r.nomeDispositivo = l.textoObrigatorio("nomeDispositivo");
        this->idDispositivo_ = l.texto("idDispositivo");
        this->record_ = r;
        return *this;
    }

private:
    const char* nome_;
};
