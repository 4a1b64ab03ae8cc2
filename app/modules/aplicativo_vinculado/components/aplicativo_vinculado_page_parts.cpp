/*
 * Widget factories that keep no state between calls. The label and the divider are created without
 * a parent, so they belong to no one until the caller puts them in a layout. The help function
 * returns nothing: it assembles a column of labels and hands it to a dialog shown over the given
 * context.
 */
#include "app/modules/aplicativo_vinculado/components/aplicativo_vinculado_page_parts.h"

#include <QFrame>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/buttons/center_box.h"
#include "app/shared/components/dialogs/ajuda_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"

namespace AplicativoVinculadoPageParts {

QLabel* textoSenha(const QString& aplicativoEmNegrito) {
    // The name is placed inside rich text, so it is escaped first; a name holding an ampersand or
    // an angle bracket then shows as typed instead of being read as markup.
    auto* texto = new QLabel(QStringLiteral("Cadastre a senha que será utilizada para acessar as configurações do aplicativo <b>%1</b>")
                                 .arg(aplicativoEmNegrito.toHtmlEscaped()));
    texto->setObjectName(QStringLiteral("Texto senha"));
    texto->setTextFormat(Qt::RichText);
    texto->setWordWrap(true);
    return texto;
}

QWidget* divisor() {
    auto* linha = new QFrame;
    linha->setFrameShape(QFrame::HLine);
    linha->setStyleSheet(QStringLiteral("color: #e0e0e0;"));
    return linha;
}

QToolButton* botaoAjuda() {
    return AppBarWidget::iconButton(AppIcons::helpOutline(24, Qt::black), QStringLiteral("Ajuda"), QStringLiteral("Ajuda"));
}

void mostrarAjuda(QWidget* context, const QString& aplicativo, const QStringList& textos) {
    auto* conteudo = new QWidget;
    auto* coluna = new QVBoxLayout(conteudo);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(8);
    auto* titulo = new QLabel(aplicativo);
    titulo->setObjectName(QStringLiteral("Titulo ajuda"));
    titulo->setFont(AppTheme::current().font(18, QFont::DemiBold));
    titulo->setAlignment(Qt::AlignHCenter);
    coluna->addWidget(titulo);
    for (const QString& texto : textos) {
        auto* linha = new QLabel(texto);
        linha->setWordWrap(true);
        coluna->addWidget(linha);
    }
    // The column layout has already made the labels children of conteudo, so passing that one
    // widget passes the whole content.
    DialogRoute::showCard(context, new AjudaDialog(conteudo));
}

}  // namespace AplicativoVinculadoPageParts
