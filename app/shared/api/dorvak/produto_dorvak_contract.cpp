/*
 * Turns a product record into the service's JSON and back. toJson and fromJson spell the same
 * keys, so a key renamed in one must be renamed in the other or a product no longer survives the
 * round trip. Reading goes through the DorvakJson helpers, chosen per field as required, optional,
 * NCM or percent, while codigoExternoId recovers the local id from the code that travels in the
 * JSON.
 */
#include "app/shared/api/dorvak/produto_dorvak_contract.h"

#include "app/shared/api/dorvak/dorvak_json.h"

QString ProdutoDorvakContract::codigoExternoId() const {
    QString id = codigoExterno;
    const qsizetype at = id.indexOf(QLatin1String(kPrefixoCodigoExterno));
    // Only the first match goes, wherever it stands: "produto_42" gives "42", "42" stays as it is,
    // and "produto_produto_7" gives "produto_7".
    if (at >= 0) id.remove(at, qstrlen(kPrefixoCodigoExterno));
    return id;
}

nlohmann::ordered_json ProdutoDorvakContract::toJson() const {
    using DorvakJson::orNull;
    // Built as an explicit array so that a product with no bar codes sends [] and not null.
    nlohmann::ordered_json barras = nlohmann::ordered_json::array();
    for (const QString& codigo : codigosBarras) barras.push_back(codigo.toStdString());
    // Every inner pair starts with a text, so nlohmann reads the braces as an object; ordered_json
    // then keeps the keys in the order written here.
    return {{"idProduto", orNull(idProduto)},
            {"idCliente", orNull(idCliente)},
            {"codigoExterno", codigoExterno.toStdString()},
            {"codigosBarras", barras},
            {"nome", nome.toStdString()},
            {"grupo", grupo.toStdString()},
            {"subgrupo", subgrupo.toStdString()},
            {"ncm", orNull(ncm)},
            {"cest", orNull(cest)},
            {"cstIcms", orNull(cstIcms)},
            {"csosnIcms", orNull(csosnIcms)},
            {"aliquotaIcms", orNull(aliquotaIcms)},
            {"reducaoBcIcms", orNull(reducaoBcIcms)},
            {"cstPisCofins", orNull(cstPisCofins)},
            {"cBenef", orNull(cBenef)},
            {"cstCbsIbs", orNull(cstCbsIbs)},
            {"codClassTribCbsIbs", orNull(codClassTribCbsIbs)},
            {"reducaoCbs", orNull(reducaoCbs)},
            {"reducaoIbs", orNull(reducaoIbs)},
            {"aliquotaCbs", orNull(aliquotaCbs)},
            {"aliquotaIbsUf", orNull(aliquotaIbsUf)},
            {"aliquotaIbsMun", orNull(aliquotaIbsMun)},
            {"fcp", orNull(fcp)},
            {"motivoRestricao", orNull(motivoRestricao)}};
}

ProdutoDorvakContract ProdutoDorvakContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace DorvakJson;
    ProdutoDorvakContract p;
    p.idProduto = optionalText(json, "idProduto");
    p.idCliente = optionalText(json, "idCliente");
    // Unlike the optional ids above, this text must be present; a throw here or below leaves the
    // caller with no partly filled product.
    p.codigoExterno = requiredText(json, "codigoExterno");
    p.codigosBarras = texts(json, "codigosBarras");
    p.nome = requiredText(json, "nome");
    p.grupo = requiredText(json, "grupo");
    p.subgrupo = requiredText(json, "subgrupo");
    p.ncm = optionalNcm(json, "ncm");
    p.cest = optionalText(json, "cest");
    p.cstIcms = optionalText(json, "cstIcms");
    p.csosnIcms = optionalText(json, "csosnIcms");
    p.aliquotaIcms = optionalPercent(json, "aliquotaIcms");
    p.reducaoBcIcms = optionalPercent(json, "reducaoBcIcms");
    p.cstPisCofins = optionalText(json, "cstPisCofins");
    p.cBenef = optionalText(json, "cBenef");
    p.cstCbsIbs = optionalText(json, "cstCbsIbs");
    p.codClassTribCbsIbs = optionalText(json, "codClassTribCbsIbs");
    p.reducaoCbs = optionalPercent(json, "reducaoCbs");
    p.reducaoIbs = optionalPercent(json, "reducaoIbs");
    p.aliquotaCbs = optionalPercent(json, "aliquotaCbs");
    p.aliquotaIbsUf = optionalPercent(json, "aliquotaIbsUf");
    p.aliquotaIbsMun = optionalPercent(json, "aliquotaIbsMun");
    p.fcp = optionalPercent(json, "fcp");
    p.motivoRestricao = optionalText(json, "motivoRestricao");
    return p;
}
