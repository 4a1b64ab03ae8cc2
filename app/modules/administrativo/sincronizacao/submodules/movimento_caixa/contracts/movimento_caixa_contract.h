#pragma once

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"
#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"

// The one object a withdrawal and a deposit (T, a MovimentoCaixaDto) travel as. The device is
// the contract's and is not required; a missing amount reads as 0.0.
template <typename T>
class MovimentoCaixaContract : public ISincContract<T> {
public:
    nlohmann::ordered_json toJson() const override {
        using namespace ContractJson;
        const T& r = *this->record_;
        Json json = objeto(8);
        escreverBase(json, r.base, false);
        escreverIdDispositivo(json, this->idDispositivo_);
        anexar(json, "valor", numero(r.valor));
        anexar(json, "motivoExclusao", texto(r.motivoExclusao));
        anexar(json, "idOperador", texto(r.idOperador));
        anexar(json, "observacao", texto(r.observacao));
        return json;
    }

    MovimentoCaixaContract& fromJson(const nlohmann::ordered_json& json) override {
        const ContractJson::Leitor l(json, nome_);
        T r;
        r.base = l.base();
        this->idDispositivo_ = l.texto("idDispositivo");
        r.idDispositivo = this->idDispositivo_;
        r.valor = l.numero("valor").value_or(0);
        r.motivoExclusao = l.texto("motivoExclusao");
        r.idOperador = l.texto("idOperador");
        r.observacao = l.texto("observacao");
        this->record_ = std::move(r);
        return *this;
    }

protected:
    // `nome` names the contract in reading failures.
    MovimentoCaixaContract(const char* nome, std::optional<T> record, QString idDispositivo)
        : ISincContract<T>(std::move(record), std::move(idDispositivo)), nome_(nome) {}

private:
    const char* nome_;
};
