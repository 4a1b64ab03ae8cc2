/*
 * Lets the user pick which invoice line matches a return line when several share its product. A
 * header describes the return line, and below it a list shows one row per candidate. A tapped row
 * closes the route with its row number as the answer, and the coroutine turns that number back
 * into the candidate. This works only while row order and candidate order are the same.
 */
#include "app/modules/estoque/submodules/devolucao_fornecedor/components/selecionar_item_nota_entrada_dialog.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "app/modules/estoque/submodules/devolucao_fornecedor/stores/devolucao_fornecedor_item_store.h"
#include "app/shared/components/default_list/default_list_delegate.h"
#include "app/shared/components/default_list/default_list_model.h"
#include "app/shared/components/default_list/default_list_view.h"
#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "pkg_utils/extensions/double_extension.h"

QCoro::Task<std::optional<EntradaItemDto>> SelecionarItemNotaEntradaDialog::show(QWidget* context,
                                                                                std::shared_ptr<DevolucaoFornecedorItemStore> item,
                                                                                QList<EntradaItemDto> candidatos) {
    const auto decimais = [](const ProdutoDto& p) { return p.prodUnidade.numeroCasasDecimais.value_or(0); };
    auto* conteudo = new QWidget;
    conteudo->setFixedSize(600, 600);
    auto* coluna = new QVBoxLayout(conteudo);
    coluna->setSpacing(8);
    // The label shows rich text, so the description is escaped to keep characters such as < from
    // being read as markup. Passing all three values to one arg call replaces them in a single
    // pass, so a "%2" inside a description stays as it is.
    auto* cabecalho = new QLabel(QStringLiteral("<b>Item da devolução</b><br>%1<br>%2 x %3")
                                     .arg(item->produto().descricao.toHtmlEscaped(),
                                          DoubleExtension::numberFormat(item->quantidade(), decimais(item->produto())),
                                          DoubleExtension::money(item->precoUnitario())));
    cabecalho->setStyleSheet(QStringLiteral("background: #f0f0f0; padding: 8px;"));
    coluna->addWidget(cabecalho);
    auto* texto = new QLabel(QStringLiteral("A nota fiscal possui mais de um item correspondente ao produto. Selecione o item da nota "
                                            "que pertence ao item da devolução."));
    texto->setWordWrap(true);
    coluna->addWidget(texto);
    auto* lista = new DefaultListView(0);
    lista->setObjectName(QStringLiteral("ListaItensNotaEntrada"));
    auto* model = new DefaultListModel<EntradaItemDto>(
        [decimais](const EntradaItemDto& e) {
            DefaultListItem<EntradaItemDto> linha;
            linha.record = e;
            linha.key = QStringLiteral("Item nota ") + e.numeroItemNotaFiscal;
            linha.tile.title = e.produto.descricao;
            linha.tile.subtitle = QStringLiteral("Número do item: ") + e.numeroItemNotaFiscal;
            linha.tile.note = QStringLiteral("Quantidade: ") + DoubleExtension::numberFormat(e.quantidade, decimais(e.produto));
            linha.tile.trailing = DoubleExtension::money(e.precoCusto);
            return linha;
        },
        lista);
    // Positions run 0, 1, 2 and so on, showing the candidates unfiltered and in their own order. A
    // tap on row 1 therefore means candidatos.at(1); sorting or filtering here would break that
    // mapping.
    QList<qsizetype> posicoes;
    for (qsizetype i = 0; i < candidatos.size(); ++i) posicoes << i;
    model->show(candidatos, std::move(posicoes));
    lista->setModel(model);
    lista->setItemDelegate(new DefaultListDelegate(lista));
    coluna->addWidget(lista, 1);
    DefaultDialogOptions opcoes;
    opcoes.title = QStringLiteral("Vincular item da NF-e de entrada");
    opcoes.key = QStringLiteral("SelecionarItemNotaEntradaDialog");
    auto* rota = new DialogRoute(context);
    rota->setCard(new DefaultDialog(conteudo, opcoes));
    // Guards the tap handler against a route that has already been destroyed.
    QPointer<DialogRoute> aberta(rota);
    QObject::connect(lista, &DefaultListView::rowTapped, rota, [aberta](int linha) {
        if (aberta) aberta->closeRoute(QVariant(linha));
    });
    const RouteAnswer resposta = co_await DialogRoute::launch(rota);
    // A route closed without a tap carries no row number, and that counts as no choice.
    if (!resposta || !resposta->canConvert<int>()) co_return std::nullopt;
    const int escolhida = resposta->toInt();
    // The row comes back through a QVariant, so it is checked against the list before at() is
    // called, which requires a valid index.
    if (escolhida < 0 || escolhida >= candidatos.size()) co_return std::nullopt;
    co_return candidatos.at(escolhida);
}
