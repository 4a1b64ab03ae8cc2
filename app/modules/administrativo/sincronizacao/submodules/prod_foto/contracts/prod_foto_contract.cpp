#include "app/modules/administrativo/sincronizacao/submodules/prod_foto/contracts/prod_foto_contract.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"

nlohmann::ordered_json ProdFotoContract::toJson() const {
    using namespace ContractJson;
    const ProdFotoDto& r = *record_;
    Json json = objeto(7);
    escreverBase(json, r.base, false);
    escreverIdDispositivo(json, idDispositivo_);
    anexar(json, "foto", r.foto.isNull() ? Json() : Json(r.foto.toBase64().toStdString()));
    anexar(json, "principal", r.principal);
    anexar(json, "idProduto", texto(r.idProduto));
    return json;
}

ProdFotoContract& ProdFotoContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "ProdFotoContract");
    ProdFotoDto r;
    r.base = l.base();
    const QString foto = l.texto("foto");
    if (!foto.isNull()) r.foto = QByteArray::fromBase64(foto.toLatin1());
    r.principal = l.flagObrigatorio("principal");
    r.idProduto = l.textoObrigatorio("idProduto");
    record_ = std::move(r);
    return *this;
}
