/*
 * Shows a titled list of names and turns button clicks into signals, without changing any list
 * itself. The constructor builds the heading once, adds an inner layout for the rows and calls
 * mostrar to fill it. Later calls to mostrar empty that inner layout and rebuild it from the names
 * given. A remove button reports just a position, so the receiver must resolve it against the same
 * list it last passed in.
 */
#include "app/modules/aplicativo_vinculado/components/dispositivos_vinculados_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/aplicativo_vinculado/components/aplicativo_vinculado_page_parts.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/info/nenhum_registro_widget.h"
#include "app/shared/components/theme/app_theme.h"

namespace dispositivos_vinculados_widget {

// Trimming comes first, so a name typed as "  maria" gives "M" rather than a space. An empty or
// blank name gives a circle with no letter.
QLabel* inicial(const QString& nome) {
    auto* circulo = new QLabel(nome.trimmed().left(1).toUpper());
    circulo->setObjectName(QStringLiteral("Inicial dispositivo"));
    circulo->setFixedSize(40, 40);
    circulo->setAlignment(Qt::AlignCenter);
    circulo->setFont(AppTheme::current().font(16, QFont::DemiBold));
    // The 20px radius is half of the fixed 40 by 40 size, which is what makes the label round; the
    // two must change together.
    circulo->setStyleSheet(QStringLiteral("QLabel { background: %1; color: white; border-radius: 20px; }")
                               .arg(AppTheme::current().colors().primary.name()));
    return circulo;
}

}  // namespace dispositivos_vinculados_widget

DispositivosVinculadosWidget::DispositivosVinculadosWidget(int espacoVazio, QWidget* parent)
    : DispositivosVinculadosWidget(Textos(), espacoVazio, parent) {}

DispositivosVinculadosWidget::DispositivosVinculadosWidget(Textos textos, int espacoVazio, QWidget* parent)
    : QWidget(parent), textos_(std::move(textos)), espacoVazio_(espacoVazio) {
    // The object name follows the title, so lists built with different titles can be told apart by
    // name.
    setObjectName(textos_.titulo);
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    auto* cabecalho = new QHBoxLayout;
    auto* titulo = new QLabel(textos_.titulo);
    titulo->setFont(AppTheme::current().font(16, QFont::DemiBold));
    auto* adicionar = new QToolButton;
    adicionar->setObjectName(QStringLiteral("Adicionar dispositivo"));
    adicionar->setToolTip(QStringLiteral("Clique para adicionar um novo dispositivo"));
    adicionar->setIcon(QIcon(AppIcons::add(22, Qt::white)));
    adicionar->setIconSize(QSize(22, 22));
    adicionar->setFixedSize(36, 36);
    adicionar->setCursor(Qt::PointingHandCursor);
    adicionar->setStyleSheet(QStringLiteral("QToolButton { background: %1; border: none; border-radius: 18px; }")
                                 .arg(AppTheme::current().colors().primary.name()));
    connect(adicionar, &QToolButton::clicked, this, &DispositivosVinculadosWidget::adicionarClicked);
    cabecalho->addWidget(titulo);
    cabecalho->addWidget(adicionar);
    adicionar->setVisible(textos_.botaoAdicionar);
    cabecalho->addStretch();
    coluna->addLayout(cabecalho);
    // The rows get a layout of their own so that mostrar can empty it without touching the
    // heading.
    linhas_ = new QVBoxLayout;
    linhas_->setContentsMargins(0, 0, 0, 0);
    coluna->addLayout(linhas_);
    // Starts in the empty state, so the section shows its placeholder until the first list
    // arrives.
    mostrar({});
}

void DispositivosVinculadosWidget::mostrar(const QStringList& nomes) {
    using namespace dispositivos_vinculados_widget;
    // Taking from index 0 shifts the rest forward, so the loop ends when the layout is empty and
    // takeAt returns null.
    while (QLayoutItem* item = linhas_->takeAt(0)) {  // rows, dividers and spacers
        if (QWidget* w = item->widget()) {
            // Gone from the screen now, not at the next turn of the event loop.
            w->hide();
            // Deletion is deferred because this call may come from a click on a remove button
            // inside one of these rows, and that button must outlive its own signal.
            w->deleteLater();
        }
        // takeAt gives up ownership of the item, and deleting the item does not delete the widget
        // it wraps, hence the two separate deletions.
        delete item;
    }
    if (nomes.isEmpty()) {
        auto* vazio = new NenhumRegistroWidget(EnumNenhumRegistroIcon::empty, textos_.vazio);
        // Drops the last character, the full stop in the default text: "Nenhum dispositivo
        // vinculado." names the widget "Nenhum dispositivo vinculado". A custom text should also
        // end in one character that can be lost.
        vazio->setObjectName(textos_.vazio.chopped(1));
        // The placeholder sizes its picture by its own height, which in a scrolling page would
        // grow with the picture: a fixed height keeps a small picture with the message below.
        vazio->setFixedHeight(200);
        linhas_->addSpacing(espacoVazio_);
        linhas_->addWidget(vazio);
        linhas_->addSpacing(espacoVazio_);
        return;
    }
    for (int i = 0; i < nomes.size(); ++i) {
        // Dividers go only between rows: three names give two dividers, one name gives none.
        if (i > 0) linhas_->addWidget(AplicativoVinculadoPageParts::divisor());
        auto* linha = new QWidget;
        linha->setObjectName(QStringLiteral("Dispositivo ") + QString::number(i));
        auto* layout = new QHBoxLayout(linha);
        layout->setContentsMargins(0, 6, 0, 6);
        layout->setSpacing(12);
        layout->addWidget(inicial(nomes.at(i)));
        auto* nome = new QLabel(nomes.at(i));
        nome->setFont(AppTheme::current().font(15));
        nome->setWordWrap(true);
        // The stretch of 1 gives the name the spare width, which keeps the remove button at the
        // right edge.
        layout->addWidget(nome, 1);
        auto* remover = new QToolButton;
        remover->setObjectName(QStringLiteral("Remover dispositivo"));
        remover->setToolTip(textos_.remover);
        remover->setIcon(QIcon(AppIcons::deleteOutline(22, AppTheme::error())));
        remover->setIconSize(QSize(22, 22));
        remover->setAutoRaise(true);
        remover->setCursor(Qt::PointingHandCursor);
        // The position is captured by value and stays right because rows are never removed singly;
        // each change of the list rebuilds them with new positions.
        connect(remover, &QToolButton::clicked, this, [this, i] { emit removerClicked(i); });
        layout->addWidget(remover);
        linhas_->addWidget(linha);
    }
}
