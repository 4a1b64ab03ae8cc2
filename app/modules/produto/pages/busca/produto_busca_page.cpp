/*
 * Turns each product into a row of the shared list and keeps a bounded set of row photos. The
 * public constructor makes the photo store and hands it to the private one, which shares it
 * between the row builder given to the base list and the page itself. When the builder runs for a
 * product it asks the store for the photo; one that arrives later repaints the viewport. The store
 * has to know the viewport before rows are drawn, or a late photo repaints nothing.
 */
#include "app/modules/produto/pages/busca/produto_busca_page.h"

#include <QHash>
#include <QPointer>
#include <deque>

#include "app/modules/produto/components/foto_produto/foto_produto_controller.h"
#include "app/shared/components/default_list/default_list_view.h"
#include "pkg_utils/extensions/double_extension.h"

namespace produto_busca_page {

constexpr int kColunaPreco = 90;
constexpr int kMiniatura = 40;
// The photos kept: a few screens' worth, so scrolling back does not read them again.
constexpr qsizetype kMiniaturasGuardadas = 200;

// The main photos of the rows on screen, read when a row is first drawn (the list holds
// the whole catalogue, the photos only of what the operator sees); a row is drawn again
// when its photo arrives.
class Miniaturas {
public:
    explicit Miniaturas(std::shared_ptr<ProdFotoService> service) : service_(std::move(service)) {}

    void setView(QWidget* viewport) { viewport_ = viewport; }

    // Answers at once with what the controller holds, which may not be the photo yet. No service
    // or no id gives an empty pixmap and takes no place in the store.
    QPixmap foto(const QString& idProduto) {
        if (!service_ || idProduto.isEmpty()) return {};
        if (const auto known = fotos_.constFind(idProduto); known != fotos_.constEnd()) return (*known)->foto();
        // Room is made before the insert, so the store stays within the limit: with 200 photos
        // kept, the 201st product drops the one first asked for. A hit does not move an id in
        // `ordem_`, so age counts from the first request, not the last.
        if (static_cast<qsizetype>(ordem_.size()) >= kMiniaturasGuardadas) {
            delete fotos_.take(ordem_.front());
            ordem_.pop_front();
        }
        auto* controller = new FotoProdutoController(service_, QSize(kMiniatura, kMiniatura));
        // Connected before the id is set, so a photo announced during that call is not missed. The
        // controller is also the context, so deleting it ends the connection.
        QObject::connect(controller, &FotoProdutoController::fotoCarregada, controller, [viewport = viewport_] {
            if (viewport) viewport->update();
        });
        fotos_.insert(idProduto, controller);
        ordem_.push_back(idProduto);
        controller->setIdProduto(idProduto);
        return controller->foto();
    }

    ~Miniaturas() { qDeleteAll(fotos_); }

private:
    std::shared_ptr<ProdFotoService> service_;
    QPointer<QWidget> viewport_;
    QHash<QString, FotoProdutoController*> fotos_;
    std::deque<QString> ordem_;
};

DefaultListOptions opcoes(const ProdutoBuscaPage::Opcoes& opcoes) {
    DefaultListOptions options;
    options.searchBarAutoSelected = true;
    options.visibilityFloatActionButton = opcoes.visibilityFloatActionButton;
    options.info = opcoes.info;
    return options;
}

DefaultListItem<ProdutoDto> item(Miniaturas& miniaturas, const ProdutoDto& produto) {
    DefaultListItem<ProdutoDto> linha;
    const QString descricao = produto.descricao.trimmed();
    // A product without a base gets an empty id, and with it no photo and an empty key.
    const QString id = produto.base ? produto.base->id : QString();
    linha.tile.title = descricao;
    linha.tile.subtitle = produto.prodGrupo.descricao + QStringLiteral(" - ") + produto.prodSubgrupo.descricao;
    linha.tile.avatar = descricao.left(1).toUpper();
    linha.tile.picture = miniaturas.foto(id);
    linha.tile.noteLine = true;
    if (produto.tipoProdutoComposicao == EnumTipoProdutoComposicao::multissabor) {
        linha.tile.note = QStringLiteral("Multissabor");
    } else {
        linha.tile.trailing = DoubleExtension::money(produto.precoVenda);
        linha.tile.trailingSubtitle = DoubleExtension::numberFormat(produto.qtdEstoque, produto.numeroCasasDecimaisEstoque()) +
                                      QLatin1Char(' ') + produto.prodUnidade.descricao;
        linha.tile.trailingWidth = kColunaPreco;
    }
    linha.record = produto;
    linha.key = id;
    return linha;
}

}  // namespace produto_busca_page

ProdutoBuscaPage::ProdutoBuscaPage(std::shared_ptr<ProdutoBuscaController> controller,
                                   std::shared_ptr<ProdFotoService> fotos, const Opcoes& opcoes, QWidget* parent)
    : ProdutoBuscaPage(std::move(controller), std::make_shared<produto_busca_page::Miniaturas>(std::move(fotos)), opcoes,
                       parent) {}

// The builder takes its copy of the pointer before the member moves it, since a base is
// initialised before the members.
ProdutoBuscaPage::ProdutoBuscaPage(std::shared_ptr<ProdutoBuscaController> controller,
                                   std::shared_ptr<produto_busca_page::Miniaturas> miniaturas, const Opcoes& opcoes,
                                   QWidget* parent)
    : DefaultList<ProdutoDto>(
          std::move(controller),
          [miniaturas](const ProdutoDto& produto) { return produto_busca_page::item(*miniaturas, produto); },
          opcoes.returnItem, QStringLiteral("Produtos"), produto_busca_page::opcoes(opcoes), parent),
      miniaturas_(std::move(miniaturas)) {
    setObjectName(QStringLiteral("ProdutoBuscaPage"));
    // `view()` is there only once the base list is built, hence here and not in the store's
    // constructor.
    miniaturas_->setView(view()->viewport());
}

ProdutoBuscaPage::~ProdutoBuscaPage() = default;
