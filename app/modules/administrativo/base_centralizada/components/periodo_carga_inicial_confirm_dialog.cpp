/*
 * Lets the operator pick a period for the XML download and turns the dialog's answer into a
 * Resultado. The choice travels as an index: the segments, the sizes and the list of periods share
 * one order, a shared integer remembers the selected segment, and the confirm button closes the
 * route with that integer. Once the dialog has closed, the index is mapped back to a period, and
 * an answer that is not a valid index becomes a cancelled result.
 */
#include "app/modules/administrativo/base_centralizada/components/periodo_carga_inicial_confirm_dialog.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>
#include <memory>

#include "app/shared/components/buttons/default_segmented_button.h"
#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/dialog_texts.h"
#include "app/shared/components/widgets/circular_progress_indicator.h"
#include "app/shared/components/widgets/pop_scope_widget.h"
#include "pkg_utils/utils/enum_capacidade_armazenamento.h"

namespace periodo_carga_inicial_confirm_dialog {
namespace {

// An index outside the list counts as 0 bytes instead of reading past the end: with four sizes,
// index 4 gives the same text as a size of 0. A size of 1536 reads "Tamanho estimado: 1,50 KB".
QString tamanhoEstimado(const QList<PeriodoTamanhoNota>& tamanhos, int indice) {
    const double bytes = indice >= 0 && indice < tamanhos.size() ? tamanhos[indice].tamanho : 0;
    return QStringLiteral("Tamanho estimado: ") + EnumCapacidadeArmazenamentoValues::formatarBytes(bytes);
}

}  // namespace
}  // namespace periodo_carga_inicial_confirm_dialog

QCoro::Task<PeriodoCargaInicialConfirmDialog::Resultado> PeriodoCargaInicialConfirmDialog::show(
    QWidget* context, QList<PeriodoTamanhoNota> tamanhos) {
    namespace pcd = periodo_carga_inicial_confirm_dialog;
    // This order gives the index its meaning. The labels are built from it and the answer is
    // looked up in it, so both have to use the same list.
    const QList<EnumPeriodoLimpezaXml> periodos = EnumPeriodoLimpezaXmlHelper::values();
    auto* conteudo = new QWidget;
    auto* column = new QVBoxLayout(conteudo);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    QLabel* mensagem = DialogTexts::message(QStringLiteral("Escolha o período para baixar os arquivos XML."));
    mensagem->setWordWrap(true);
    column->addWidget(mensagem);
    // A tap outside or Escape is refused: only the buttons close it.
    auto* guarda = new PopScopeWidget(nullptr, false, conteudo);
    guarda->hide();

    // The selected period's index, which "CONFIRMAR" answers.
    auto selecionado = std::make_shared<int>(0);
    // No sizes yet: neither the segments nor the size label is created, and the index stays at 0.
    if (tamanhos.isEmpty()) {
        auto* progresso = new CircularProgressIndicator;
        progresso->setObjectName(QStringLiteral("progresso tamanhos xml"));
        column->addWidget(progresso, 0, Qt::AlignHCenter);
    } else {
        auto* periodo = new QWidget;
        auto* linhas = new QVBoxLayout(periodo);
        linhas->setContentsMargins(0, 0, 0, 0);
        linhas->setSpacing(8);
        QStringList rotulos;
        for (EnumPeriodoLimpezaXml p : periodos) rotulos << EnumPeriodoLimpezaXmlHelper::label(p);
        auto* tamanho = new QLabel(pcd::tamanhoEstimado(tamanhos, 0));
        tamanho->setObjectName(QStringLiteral("tamanho estimado xml"));
        // The button's callback needs the button itself, which does not exist while its options
        // are being written. The shared holder is captured empty and filled once construction
        // ends. It holds a QPointer, which owns nothing, so button and callback do not keep each
        // other alive.
        auto escolha = std::make_shared<QPointer<DefaultSegmentedButton>>();
        *escolha = new DefaultSegmentedButton(
            {.title = QStringLiteral("Baixar arquivos do(s) último(s):"),
             .selectedIndex = 0,
             .options = rotulos,
             .onSelected = [escolha, selecionado, rotulo = QPointer<QLabel>(tamanho), tamanhos](int indice) {
                 *selecionado = indice;
                 if (*escolha) (*escolha)->setSelectedIndex(indice);
                 // The callback carries its own copy of the sizes. Choosing index 1 in a list
                 // whose second size is 1536 changes the text to 1,50 KB.
                 if (rotulo) rotulo->setText(pcd::tamanhoEstimado(tamanhos, indice));
             }});
        (*escolha)->setObjectName(QStringLiteral("periodo carga inicial xml"));
        linhas->addWidget(*escolha);
        linhas->addWidget(tamanho);
        column->addWidget(periodo);
    }

    DefaultDialogOptions frame;
    frame.key = QStringLiteral("PeriodoCargaInicialConfirmDialog");
    frame.title = QStringLiteral("Baixar arquivos XML");
    frame.width = 500;
    frame.actions = QList<DialogAction>{DialogAction::textButton(
        QStringLiteral("CONFIRMAR"), QStringLiteral("btn confirmar"), [conteudo, selecionado] {
            // The route is created by showCard further down, after this action is written, so it
            // cannot be captured here. At the press the content already sits inside the dialog,
            // and climbing its parents finds the route. Closing with an int is what sets a
            // confirmation apart from other ways of closing.
            for (QWidget* w = conteudo; w; w = w->parentWidget()) {
                if (auto* route = qobject_cast<DialogRoute*>(w)) {
                    route->closeRoute(*selecionado);
                    return;
                }
            }
        })};
    const RouteAnswer resposta = co_await DialogRoute::showCard(context, new DefaultDialog(conteudo, frame));
    // Closed without a period: "CANCELAR".
    if (!resposta || resposta->typeId() != QMetaType::Int) co_return Resultado{};
    const int indice = resposta->toInt();
    // The index has to exist in the period list before it is used as a subscript; an invalid one
    // is treated as a cancellation.
    if (indice < 0 || indice >= periodos.size()) co_return Resultado{};
    // With four periods, index 3 answers the last one, dozeMeses.
    co_return Resultado{true, periodos[indice]};
}
