#pragma once

#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/dtos/price.h"
#include "app/modules/produto/dtos/produto_dto.h"
#include "app/modules/produto/submodules/prod_foto/dtos/prod_foto_dto.h"

// A marketplace product: a product of the shop ("P" and its id) or an add-on item sold as an
// option ("C" and its id).
class ProdutoIFood {
public:
    static constexpr int kTamanhoNome = 65;
    static constexpr int kTamanhoDescricao = 2000;

    // The name and description are cut to what the marketplace takes, by characters.
    ProdutoIFood(QString externalCode, const QString& name, Price price, const std::optional<QString>& description,
                 std::optional<QString> image, std::optional<QString> id);

    // The photo travels as a data address whose prefix says png whatever its format: the
    // marketplace reads the bytes, not the prefix.
    static ProdutoIFood fromProdutoDto(const ProdutoDto& produto, const std::optional<ProdFotoDto>& foto,
                                       bool complemento = false);

    // {"id", "name", "description", "externalCode", "image", "shifts", "serving",
    // "dietaryRestrictions", "price", "ean"}; blank texts as null.
    nlohmann::ordered_json toJson() const;

    const std::optional<QString>& id() const { return id_; }
    void setId(std::optional<QString> id) { id_ = std::move(id); }

private:
    QString externalCode_;
    QString name_;
    Price price_;
    std::optional<QString> description_;
    std::optional<QString> image_;
    std::optional<QString> id_;
};
