/*
 * Builds a help dialog by wrapping the caller's content under an icon and handing it, with fixed
 * options, to the DefaultDialog constructor. The static entry point first lays out a title, a text
 * and topics as that content, then shows the dialog through DialogRoute.
 */
#include "app/shared/components/dialogs/ajuda_dialog.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

#include "app/shared/components/dialogs/dialog_route.h"

#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"

namespace ajuda_dialog {

// The box is made without a parent, for the dialog to take. Adding `content` to the layout makes
// it a child of the box, so the caller must not delete it afterwards; a null content leaves the
// icon alone.
QWidget* helpContent(QWidget* content) {
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("AjudaContent"));
    // The selectors name the box, so the style reaches it and the labels inside it, however deep,
    // but not the rest of the dialog.
    box->setStyleSheet(QStringLiteral("QWidget#AjudaContent, QWidget#AjudaContent QLabel "
                                      "{ font-size: 15px; color: #555a60; }"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(15);
    auto* icon = new QLabel(box);
    icon->setPixmap(AppIcons::helpOutline(50, QColor(0x55, 0x5a, 0x60)));
    column->addWidget(icon, 0, Qt::AlignHCenter);
    if (content) column->addWidget(content);
    return box;
}

DefaultDialogOptions helpOptions() {
    DefaultDialogOptions options;
    options.key = QStringLiteral("AjudaDialog");
    options.width = 500;
    options.willHaveIntrinsicsWidth = false;
    options.showCancelButton = false;
    // OK pops the current route through the Navigator and passes no result.
    options.actions = QList<DialogAction>{DialogAction::textButton(
        QStringLiteral("OK"), QString(), [] { Navigator::instance().popRoute(); })};
    return options;
}

}  // namespace ajuda_dialog

AjudaDialog::AjudaDialog(QWidget* content, QWidget* parent)
    : DefaultDialog(ajuda_dialog::helpContent(content), ajuda_dialog::helpOptions(), parent) {}

namespace ajuda_dialog {

// The label has no parent until a layout takes it, so each one made here must be added to a
// layout. Word wrap lets a long text grow downwards instead of widening the dialog.
QLabel* rotulo(const QString& texto, int tamanho, int peso = QFont::Normal) {
    auto* label = new QLabel(texto);
    label->setWordWrap(true);
    label->setFont(AppTheme::current().font(tamanho, peso));
    return label;
}

}  // namespace ajuda_dialog

void AjudaDialog::mostrarTopicos(QWidget* context, const QString& titulo, const QString& texto,
                                 const std::vector<Topico>& topicos) {
    using ajuda_dialog::rotulo;
    auto* conteudo = new QWidget;
    auto* coluna = new QVBoxLayout(conteudo);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(8);
    QLabel* cabecalho = rotulo(titulo, 18, QFont::DemiBold);
    cabecalho->setObjectName(QStringLiteral("Titulo ajuda"));
    cabecalho->setAlignment(Qt::AlignHCenter);
    coluna->addWidget(cabecalho);
    coluna->addWidget(rotulo(texto, 14));
    for (std::size_t i = 0; i < topicos.size(); ++i) {
        // The divider goes before each topic but the first: three topics get two dividers, and one
        // or none gets no divider.
        if (i > 0) {
            auto* divisor = new QFrame;
            divisor->setFrameShape(QFrame::HLine);
            coluna->addWidget(divisor);
        }
        coluna->addWidget(rotulo(topicos[i].first, 15, QFont::DemiBold));
        coluna->addWidget(rotulo(topicos[i].second, 13));
    }
    DialogRoute::showCard(context, new AjudaDialog(conteudo));
}
