#pragma once

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QFuture>
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "app/modules/produto/dtos/produto_dto.h"
#include "app/modules/produto/dtos/produto_pdv_dto.h"
#include "app/shared/components/type_ahead/type_ahead_field.h"

// What a product suggestion shows, read from either form of product record.
struct ProdutoSugerido {
    QString descricao;
    QString grupo;
    QString subgrupo;
    // Empty without barcodes.
    QString codigoBarras;

    static ProdutoSugerido de(const ProdutoDto& produto);
    static ProdutoSugerido de(const std::shared_ptr<const ProdutoDto>& produto) { return de(*produto); }
    static ProdutoSugerido de(const ProdutoPdv& produto);
};

namespace buscar_produto_text_form_field {
// The description over "group - subgroup" and the first barcode.
QWidget* sugestao(const ProdutoSugerido& produto);
// "Descrição ou código de barras do produto." while nothing is typed, else "Nenhum produto
// encontrado.".
QWidget* nenhum(bool textoVazio);
QToolButton* botaoCadastrar();
QToolButton* botaoRemover();

inline const QString& descricaoDe(const ProdutoDto& produto) { return produto.descricao; }
inline const QString& descricaoDe(const std::shared_ptr<const ProdutoDto>& produto) { return produto->descricao; }
inline const QString& descricaoDe(const ProdutoPdv& produto) { return produto->descricao; }

// The `quantos` products of the shortest descriptions, in the order found. A product whose
// whole description others hold as well (a plain "Arroz" registered after many "Arroz ...")
// is then still offered when its description is typed, wherever it stands in the catalogue.
template <typename P>
QList<P> maisCurtos(const QList<P>& achados, qsizetype quantos) {
    if (achados.size() <= quantos) return achados;
    // (length, position): a total order, so the same text always keeps the same products.
    std::vector<std::pair<qsizetype, qsizetype>> ordem;
    ordem.reserve(static_cast<std::size_t>(achados.size()));
    for (qsizetype i = 0; i < achados.size(); ++i) ordem.emplace_back(descricaoDe(achados[i]).size(), i);
    std::nth_element(ordem.begin(), ordem.begin() + quantos, ordem.end());
    ordem.resize(static_cast<std::size_t>(quantos));
    std::sort(ordem.begin(), ordem.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    QList<P> mantidos;
    mantidos.reserve(quantos);
    for (const auto& [tamanho, posicao] : ordem) mantidos.append(achados[posicao]);
    return mantidos;
}
}  // namespace buscar_produto_text_form_field

// The stock and return screens' product search ("Produto"): suggestions of the host's
// products by description or barcode, Enter choosing the only one found. While no product is
// chosen the field offers "Cadastrar" when the host registers products; once one is, "Remover"
// when the host lets it go. Choosing a product leaves its description in the field.
template <typename P>
class BuscarProdutoTextFormField : public QWidget {
public:
    struct Options {
        // The text field's key.
        QString key;
        // The host's products matching a text.
        std::function<QList<P>(const QString& texto)> getSuggestions;
        std::function<void(const P& produto)> onSelected;
        std::function<void()> onClear{};
        std::function<void()> onCadastrar{};
    };

    // The most suggestions one text shows.
    static constexpr qsizetype kSugestoesMostradas = 50;

    explicit BuscarProdutoTextFormField(Options options, QWidget* parent = nullptr) : QWidget(parent) {
        namespace f = buscar_produto_text_form_field;
        TypeAheadFieldOptions<P> busca;
        busca.field.label = QStringLiteral("Produto");
        busca.field.key = options.key;
        busca.suggestionsCallback = [buscar = options.getSuggestions](const QString& texto) {
            const QList<P> achados = buscar ? buscar(texto) : QList<P>();
            // Each suggestion is a row of widgets and the box shows a handful: a word common in a
            // large catalogue would otherwise build tens of thousands of rows per keystroke. The
            // operator narrows by typing on; "only one found" is still told from "several".
            return QtFuture::makeReadyFuture(f::maisCurtos(achados, kSugestoesMostradas));
        };
        busca.itemBuilder = [](const P& p) { return f::sugestao(ProdutoSugerido::de(p)); };
        busca.displayStringForItem = [](const P& p) { return ProdutoSugerido::de(p).descricao; };
        busca.onSelected = options.onSelected;
        busca.noItemsFoundBuilder = [this] { return f::nenhum(lineEdit()->text().isEmpty()); };
        campo_ = new TypeAheadField<P>(std::move(busca));
        auto* linha = new QHBoxLayout(this);
        linha->setContentsMargins(0, 0, 0, 0);
        linha->addWidget(campo_, 1);
        if (options.onCadastrar) {
            cadastrar_ = f::botaoCadastrar();
            connect(cadastrar_, &QToolButton::clicked, this, options.onCadastrar);
            linha->addWidget(cadastrar_, 0, Qt::AlignVCenter);
        }
        if (options.onClear) {
            remover_ = f::botaoRemover();
            connect(remover_, &QToolButton::clicked, this, options.onClear);
            linha->addWidget(remover_, 0, Qt::AlignVCenter);
        }
        setHabilitado(true);
    }

    QLineEdit* lineEdit() const { return campo_->lineEdit(); }
    void closeSuggestions() { campo_->closeSuggestions(); }
    // True while no product is chosen.
    void setHabilitado(bool habilitado) {
        if (cadastrar_) cadastrar_->setVisible(habilitado);
        if (remover_) remover_->setVisible(!habilitado);
    }

private:
    TypeAheadField<P>* campo_;
    QToolButton* cadastrar_ = nullptr;
    QToolButton* remover_ = nullptr;
};
