#pragma once

#include <QString>
#include <QStringList>
#include <nlohmann/json.hpp>
#include <optional>

// A product as the tax-data service knows it. Its JSON carries every key in this order, a
// missing value as null.
struct ProdutoDorvakContract {
    static constexpr const char* kPrefixoCodigoExterno = "produto_";

    std::optional<QString> idProduto;
    std::optional<QString> idCliente;
    // This system's product id after "produto_".
    QString codigoExterno;
    QStringList codigosBarras;
    QString nome;
    QString grupo;
    QString subgrupo;
    std::optional<QString> ncm;
    std::optional<QString> cest;
    std::optional<QString> cstIcms;
    std::optional<QString> csosnIcms;
    std::optional<double> aliquotaIcms;
    std::optional<double> reducaoBcIcms;
    std::optional<QString> cstPisCofins;
    std::optional<QString> cBenef;
    std::optional<QString> cstCbsIbs;
    std::optional<QString> codClassTribCbsIbs;
    std::optional<double> reducaoCbs;
    std::optional<double> reducaoIbs;
    std::optional<double> aliquotaCbs;
    std::optional<double> aliquotaIbsUf;
    std::optional<double> aliquotaIbsMun;
    std::optional<double> fcp;
    std::optional<QString> motivoRestricao;

    // This system's product id: the code without its first "produto_".
    QString codigoExternoId() const;

    nlohmann::ordered_json toJson() const;
    // Throws DorvakJson::TypeException for a key of another type or a required one missing, an
    // NCM that is not eight digits or a rate outside 0 to 100.
    static ProdutoDorvakContract fromJson(const nlohmann::ordered_json& json);
};
