/*
 * Shows the product a barcode lookup found and asks whether to use its data. show() pushes the
 * screen as a route and waits for its answer. The constructor compares the edited product with the
 * found one and builds one of two views: a list of the found data whose button answers true, or a
 * notice that nothing differs whose button answers false. For the list, itens() turns the
 * product's fields into Item rows and caixa() turns a row into a framed pair of labels. Applying
 * the data is left to the caller.
 */
#include "app/modules/produto/cadastro/cadastro_automatico/cadastro_automatico_resumo_produto.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/modules/produto/cadastro/controllers/produto_cadastro_controller.h"
#include "app/modules/produto/components/foto_produto/foto_produto_controller.h"
#include "app/modules/produto/components/foto_produto/foto_produto_widget.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/buttons/button_widget.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/widgets/scroll_area.h"
#include "pkg_utils/extensions/double_extension.h"

namespace cadastro_automatico_resumo_produto {
namespace {

const QString kSemInformacao = QStringLiteral("- Sem informação");

// Filled by position, so the order of the flags matters: {rotulo, valor, true} is an alert, and
// {rotulo, valor, false, false, true} is bold. Reordering the fields would silently change the
// rows built in itens().
struct Item {
    QString rotulo;
    QString valor;
    bool alerta = false;
    bool italico = false;
    bool negrito = false;
};

// A text the answer left empty reads "- Sem informação", in italics.
Item itemTexto(const QString& rotulo, const QString& valor, const QString& semValor = kSemInformacao) {
    // A value of spaces alone counts as empty; any other text is returned untrimmed.
    if (valor.trimmed().isEmpty()) return {rotulo, semValor, false, true, false};
    return {rotulo, valor};
}

// Builds one row. The box has no parent until the caller adds it to a layout, and indice becomes
// part of its object name, starting at "Item resumo 0".
QWidget* caixa(const Item& item, int indice) {
    auto* box = new QFrame;
    box->setObjectName(QStringLiteral("Item resumo %1").arg(indice));
    // Set before the style sheet, whose selector tests this property. Qt does not restyle a widget
    // by itself when a property changes later.
    box->setProperty("alerta", item.alerta);
    // The labels inside are frames too: only the box carries the property.
    box->setStyleSheet(item.alerta ? QStringLiteral("QFrame[alerta=\"true\"] { background: rgb(243, 227, 197); border-radius: 6px; }")
                                   : QString());
    auto* coluna = new QVBoxLayout(box);
    coluna->setContentsMargins(10, 8, 10, 8);
    coluna->setSpacing(2);
    auto* rotulo = new QLabel(item.rotulo);
    rotulo->setObjectName(QStringLiteral("Rotulo"));
    rotulo->setProperty("role", QStringLiteral("small"));
    auto* valor = new QLabel(item.valor);
    valor->setObjectName(QStringLiteral("Valor"));
    valor->setWordWrap(true);
    // Lets the user select and copy a value, such as the NCM code.
    valor->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont fonte = valor->font();
    // Values are light unless the row is bold; a bold row also gets a bold label below.
    fonte.setWeight(item.negrito ? QFont::Bold : QFont::Light);
    fonte.setItalic(item.italico);
    valor->setFont(fonte);
    if (item.negrito) {
        QFont fonteRotulo = rotulo->font();
        fonteRotulo.setBold(true);
        rotulo->setFont(fonteRotulo);
    }
    coluna->addWidget(rotulo);
    coluna->addWidget(valor);
    return box;
}

// The thumbnail of a photo given as bytes: nothing is read from the database.
QWidget* miniatura(const QByteArray& bytes, int margemInferior, QObject* dono) {
    auto* foto = new FotoProdutoController(nullptr, QSize(160, 160), dono);
    // The bytes may be empty: both views pass an empty array when they have no photo to show.
    foto->setFoto(bytes);
    auto* widget = new FotoProdutoWidget(foto, 160, 160);
    widget->setObjectName(QStringLiteral("Foto produto encontrado"));
    auto* moldura = new QWidget;
    auto* linha = new QHBoxLayout(moldura);
    linha->setContentsMargins(0, 0, 0, margemInferior);
    // This stretch and the one after the widget keep the thumbnail centred.
    linha->addStretch();
    linha->addWidget(widget);
    linha->addStretch();
    return moldura;
}

// The list's order is the order on screen. Its length varies: 17 rows normally and 19 with ICMS
// code 500, whose two extra rows push the later ones down, so the PIS/COFINS box has index 9 or
// 11.
QList<Item> itens(const ProdutoStore& p, const std::optional<QString>& verificacao) {
    const ProdutoStore::Campos& c = p.campos();
    QList<Item> lista{{QStringLiteral("Atenção"), QStringLiteral("* Confirme os dados com seu responsável fiscal"), true},
                      {QStringLiteral("Descrição"), c.descricao},
                      itemTexto(QStringLiteral("Unidade"), c.prodUnidade ? c.prodUnidade->descricao() : QString()),
                      itemTexto(QStringLiteral("Grupo"), c.prodGrupo ? c.prodGrupo->descricao() : QString()),
                      itemTexto(QStringLiteral("Subgrupo"), c.prodSubgrupo ? c.prodSubgrupo->descricao() : QString()),
                      itemTexto(QStringLiteral("Código NCM"), c.ncm),
                      itemTexto(QStringLiteral("EX TIPI"), c.exTipi),
                      itemTexto(QStringLiteral("Código CEST"), c.cest)};
    // A missing tax situation becomes an alert row with a full sentence, unlike the plain texts
    // above, which fall back to the italic placeholder.
    if (c.sitTribIcms)
        lista << Item{QStringLiteral("CSOSN ICMS"), c.sitTribIcms->display()};
    else
        lista << Item{QStringLiteral("CSOSN ICMS"),
                      QStringLiteral("Não foram encontradas informações de ICMS no nosso banco de dados."), true};
    // The optional is tested first because the code is read through it.
    if (c.sitTribIcms && c.sitTribIcms->codigo == QLatin1String("500")) {
        lista << Item{QStringLiteral("Redução da base de cálculo efetiva"),
                      CadastroAutomaticoResumoProduto::percentual(c.pRedBcEfetIcms)}
              << Item{QStringLiteral("Alíquota do ICMS efetiva"), CadastroAutomaticoResumoProduto::percentual(c.pAliqEfetIcms)};
    }
    if (c.sitTribPisCofins)
        lista << Item{QStringLiteral("CST PIS/COFINS"), c.sitTribPisCofins->codigo + QStringLiteral(" - ") + c.sitTribPisCofins->descricao};
    else
        lista << Item{QStringLiteral("CST PIS/COFINS"),
                      QStringLiteral("Não foram encontradas informações de PIS/COFINS no nosso banco de dados."), true};
    // A missing reduction is shown as zero through value_or, while a missing rate goes to
    // percentual() as it is and shows no number. Without a check date the last row reads "Não
    // conferido".
    lista << itemTexto(QStringLiteral("Código de Benefício Fiscal - cBenef"), c.cBenef)
          << itemTexto(QStringLiteral("Código de Classificação Tributária"), c.cClassTrib, kSemInformacao + QLatin1Char(' '))
          << Item{QStringLiteral("Alíquota IBS (UF)"), CadastroAutomaticoResumoProduto::percentual(c.pIbsUf)}
          << Item{QStringLiteral("Redução IBS (UF)"), CadastroAutomaticoResumoProduto::percentual(c.pRedAliqIbsUf.value_or(0))}
          << Item{QStringLiteral("Alíquota CBS"), CadastroAutomaticoResumoProduto::percentual(c.pCbs)}
          << Item{QStringLiteral("Redução CBS"), CadastroAutomaticoResumoProduto::percentual(c.pRedAliqCbs.value_or(0))}
          << Item{QStringLiteral("Situação"),
                  verificacao ? QStringLiteral("Conferido em ") + *verificacao : QStringLiteral("Não conferido"), false, false,
                  true};
    return lista;
}

}  // namespace
}  // namespace cadastro_automatico_resumo_produto

// The sign comes before the number, and an empty value gives "% " alone, which keeps an unknown
// rate distinct from a rate of zero.
QString CadastroAutomaticoResumoProduto::percentual(std::optional<double> valor) {
    return QStringLiteral("% ") + (valor ? DoubleExtension::numberFormat(*valor, 2) : QString());
}

// The controller argument is moved into controller_, so the body must use the member. Neither
// product is kept: the views copy what they display while the constructor runs.
CadastroAutomaticoResumoProduto::CadastroAutomaticoResumoProduto(std::shared_ptr<ProdutoCadastroController> controller,
                                                                 std::shared_ptr<ProdutoStore> produtoAtual,
                                                                 std::shared_ptr<ProdutoStore> produtoEncontrado,
                                                                 QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    setObjectName(QStringLiteral("CadastroAutomaticoResumoProduto"));
    // A plain child QWidget does not fill its background by default, so without this what lies
    // beneath the page could show through.
    setAutoFillBackground(true);
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    coluna->addWidget(new AppBarWidget(QStringLiteral("Dados encontrados")));
    auto* corpo = new QWidget;
    auto* margens = new QVBoxLayout(corpo);
    margens->setContentsMargins(20, 0, 20, 20);
    // A true result from compare() means there is nothing to update and leads to the notice
    // instead of the list.
    margens->addWidget(produtoAtual->compare(*produtoEncontrado) ? vistaAtualizado(*produtoEncontrado)
                                                                 : vistaDadosEncontrados(*produtoEncontrado));
    coluna->addWidget(corpo, 1);
}

// Clears the date however the screen is closed. A lookup whose answer has no check date keeps the
// one already on the controller, so a leftover would be shown as the date of the next product.
CadastroAutomaticoResumoProduto::~CadastroAutomaticoResumoProduto() { controller_->setDataUltimaVerificacao(std::nullopt); }

QWidget* CadastroAutomaticoResumoProduto::vistaDadosEncontrados(const ProdutoStore& encontrado) {
    using namespace cadastro_automatico_resumo_produto;
    auto* vista = new QWidget;
    auto* coluna = new QVBoxLayout(vista);
    coluna->setContentsMargins(0, 0, 0, 0);
    auto* lista = new QWidget;
    auto* itensLayout = new QVBoxLayout(lista);
    itensLayout->setContentsMargins(0, 16, 0, 16);
    itensLayout->setSpacing(8);
    // Takes the first main photo that is not deleted. The shop's old photos can still be in the
    // list, marked as deleted: with two of those followed by the answer's photo, the third is
    // chosen. If none qualifies, the array stays empty.
    QByteArray foto;
    for (const std::shared_ptr<ProdFotoStore>& f : encontrado.fotos())
        if (f->principal() && f->dataHoraDeletado().isNull()) {
            foto = f->foto();
            break;
        }
    itensLayout->addWidget(miniatura(foto, 10, this));
    int indice = 0;
    // The check date is read once, here; a later change on the controller does not reach the
    // boxes.
    for (const Item& item : itens(encontrado, controller_->dataUltimaVerificacao())) itensLayout->addWidget(caixa(item, indice++));
    itensLayout->addStretch();
    QScrollArea* rolagem = newScrollArea(lista);
    rolagem->setObjectName(QStringLiteral("Lista dados encontrados"));
    // The stretch gives the spare height to the list, so the button stays below it and does not
    // scroll away.
    coluna->addWidget(rolagem, 1);
    // The value given to popRoute is the answer show() is waiting for; true means the user accepts
    // the data.
    coluna->addWidget(new ButtonWidget([] { Navigator::instance().popRoute(true); }, QStringLiteral("Utilizar dados"),
                                       ButtonWidgetOptions{.key = QStringLiteral("Btn utilizar dados")}));
    return vista;
}

QWidget* CadastroAutomaticoResumoProduto::vistaAtualizado(const ProdutoStore& encontrado) {
    using namespace cadastro_automatico_resumo_produto;
    auto* vista = new QWidget;
    auto* coluna = new QVBoxLayout(vista);
    coluna->addStretch();
    // The emptiness test must come first, because first() may not be called on an empty list.
    coluna->addWidget(miniatura(encontrado.fotos().isEmpty() ? QByteArray() : encontrado.fotos().first()->foto(), 20, this));
    auto* texto = new QLabel(QStringLiteral("O produto já está atualizado de acordo com o nosso banco de dados."));
    texto->setObjectName(QStringLiteral("Produto atualizado"));
    texto->setAlignment(Qt::AlignCenter);
    texto->setWordWrap(true);
    coluna->addWidget(texto);
    coluna->addStretch();
    // Answers false, so the caller leaves the edited product as it is.
    coluna->addWidget(new ButtonWidget([] { Navigator::instance().popRoute(false); }, QStringLiteral("Entendi"),
                                       ButtonWidgetOptions{.key = QStringLiteral("Btn entendi")}));
    return vista;
}

// Gives true only when the user chose to use the data. It suspends until the route is closed, so
// the caller resumes with the decision already made.
QCoro::Task<bool> CadastroAutomaticoResumoProduto::show(std::shared_ptr<ProdutoCadastroController> controller,
                                                        std::shared_ptr<ProdutoStore> produtoAtual,
                                                        std::shared_ptr<ProdutoStore> produtoEncontrado) {
    // Created without a parent and handed to the navigator by push(); it is not touched after the
    // wait, when it may already be gone.
    auto* resumo = new CadastroAutomaticoResumoProduto(std::move(controller), std::move(produtoAtual),
                                                       std::move(produtoEncontrado));
    const RouteAnswer resposta = co_await Navigator::instance().push(resumo, QStringLiteral("cadastro_automatico_resumo"));
    // A route closed without an answer leaves resposta empty, which counts as false, just like the
    // notice's button.
    co_return resposta && resposta->toBool();
}
