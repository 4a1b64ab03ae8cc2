#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/dtos/produto_ifood.h"

#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/dtos/shifts.h"
#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/dtos/texto_ifood.h"

ProdutoIFood::ProdutoIFood(QString externalCode, const QString& name, Price price,
                           const std::optional<QString>& description, std::optional<QString> image,
                           std::optional<QString> id)
    : externalCode_(std::move(externalCode)),
      name_(name.left(kTamanhoNome)),
      price_(price),
      description_(description ? std::optional<QString>(description->left(kTamanhoDescricao)) : std::nullopt),
      image_(std::move(image)),
      id_(std::move(id)) {}

ProdutoIFood ProdutoIFood::fromProdutoDto(const ProdutoDto& produto, const std::optional<ProdFotoDto>& foto,
                                          bool complemento) {
    std::optional<QString> imagem;
    if (foto && !foto->foto.isEmpty())
        imagem = QStringLiteral("data:image/png;base64,") + QString::fromLatin1(foto->foto.toBase64());
    const QString prefixo = complemento ? QStringLiteral("C") : QStringLiteral("P");
    return ProdutoIFood(prefixo + (produto.base ? produto.base->id : QString()), produto.descricao,
                        Price{produto.precoIFood(), std::nullopt}, produto.descricaoDetalhada, std::move(imagem),
                        TextoIFood::semBrancos(produto.idProdutoIFood));
}

nlohmann::ordered_json ProdutoIFood::toJson() const {
    const auto semBrancos = [](const std::optional<QString>& texto) {
        return texto ? TextoIFood::semBrancos(*texto) : std::nullopt;
    };
    return nlohmann::ordered_json{{"id", TextoIFood::json(semBrancos(id_))},
                                  {"name", name_.toStdString()},
                                  {"description", TextoIFood::json(semBrancos(description_))},
                                  {"externalCode", externalCode_.toStdString()},
                                  {"image", TextoIFood::json(image_)},
                                  {"shifts", Shifts::todosOsDias()},
                                  {"serving", "NOT_APPLICABLE"},
                                  {"dietaryRestrictions", nlohmann::ordered_json::array()},
                                  {"price", price_.toJson()},
                                  {"ean", nullptr}};
}
