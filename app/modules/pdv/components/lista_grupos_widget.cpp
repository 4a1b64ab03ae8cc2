/*
 * Builds a horizontal strip of chip buttons from the controller's groups and rebuilds it when the
 * store reports a change. refresh() is the single place that draws: it joins the selection and the
 * groups into a signature and stops early when that equals the last one drawn. A tap never
 * restyles a chip itself. It hands the group to the controller, and the highlight moves when a
 * later refresh() reads the new selection back.
 */
#include "app/modules/pdv/components/lista_grupos_widget.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>

#include "app/modules/pdv/pdv_controller.h"
#include "app/shared/components/theme/app_theme.h"

ListaGruposWidget::ListaGruposWidget(PdvController* controller, std::function<void()> voltarAoTopo, QWidget* parent)
    : QScrollArea(parent), controller_(controller), voltarAoTopo_(std::move(voltarAoTopo)), chips_(new QWidget) {
    setObjectName(QStringLiteral("Lista de Grupos"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    setFocusPolicy(Qt::NoFocus);
    setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    row_ = new QHBoxLayout(chips_);
    row_->setContentsMargins(16, 0, 8, 0);
    row_->setSpacing(5);
    setWidget(chips_);
    // A mouse wheel moves the row sideways, as the operator expects of a strip of chips.
    viewport()->installEventFilter(this);
    // The signal says nothing about what changed, so refresh() also runs for changes that have no
    // bearing on groups and relies on its signature to ignore them.
    if (controller_) connect(controller_, &ObservableStore::changed, this, &ListaGruposWidget::refresh);
    refresh();
}

bool ListaGruposWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == viewport() && event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        // A wheel step of -120 (towards the operator) adds 120 to the bar and moves the row right;
        // the bar clamps the value at both ends. Returning true keeps the scroll area from
        // handling the same event again.
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - wheel->angleDelta().y());
        return true;
    }
    return QScrollArea::eventFilter(watched, event);
}

void ListaGruposWidget::refresh() {
    if (!controller_) return;
    const QList<ProdGrupoDto>& grupos = controller_->grupos();
    const QString selecionado =
        controller_->grupoSelecionado() && controller_->grupoSelecionado()->base ? controller_->grupoSelecionado()->base->id
                                                                                 : QString();
    // With group 7 selected among 7 "Bebidas" and 9 "Doces" this gives "7|7Bebidas|9Doces", so a
    // renamed, added, removed or reordered group forces a redraw just as a new selection does.
    QString assinatura = selecionado;
    for (const ProdGrupoDto& g : grupos) assinatura += QLatin1Char('|') + (g.base ? g.base->id : QString()) + g.descricao;
    if (assinatura == assinatura_) return;
    assinatura_ = assinatura;

    visiveis_ = grupos.size() > 2;
    setFixedHeight(visiveis_ ? 53 : 15);
    while (QLayoutItem* item = row_->takeAt(0)) {
        // A chip may be the one whose tap is running now: it goes once the tap has ended.
        if (QWidget* chip = item->widget()) {
            chip->hide();
            chip->deleteLater();
        }
        // takeAt() passes the item to the caller, and deleting it does not delete its widget,
        // hence the separate deleteLater(). The closing stretch is an item without a widget.
        delete item;
    }
    if (!visiveis_) return;
    const AppTheme::Colors& cores = AppTheme::current().colors();
    QColor tinta = cores.primary;
    tinta.setAlphaF(0.10);
    for (const ProdGrupoDto& grupo : grupos) {
        const QString id = grupo.base ? grupo.base->id : QString();
        // An entry without a base has an empty id, which equals the empty selecionado, so it is
        // drawn as active while nothing is selected.
        const bool ativo = id == selecionado;
        auto* chip = new QPushButton(grupo.descricao, chips_);
        chip->setObjectName(QStringLiteral("RawChip List"));
        chip->setProperty("idGrupo", id);
        chip->setProperty("selecionado", ativo);
        chip->setFocusPolicy(Qt::NoFocus);
        chip->setCursor(Qt::PointingHandCursor);
        chip->setFixedHeight(36);
        chip->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 18px;"
                                           " padding: 0 16px; font-size: 14px; font-weight: %3; }")
                                .arg(ativo ? cores.primary.name(QColor::HexArgb) : tinta.name(QColor::HexArgb),
                                     ativo ? cores.fontInPrimary.name() : AppTheme::onSurface().name(),
                                     ativo ? QStringLiteral("bold") : QStringLiteral("normal")));
        // grupo and ativo are captured as copies, because the controller's list may change before
        // the tap. A tap on the active chip skips the selection and only runs the callback.
        connect(chip, &QPushButton::clicked, this, [this, grupo, ativo] {
            if (!controller_) return;
            if (!ativo) controller_->selecionarGrupo(grupo);
            if (voltarAoTopo_) voltarAoTopo_();
        });
        row_->addWidget(chip);
    }
    // Takes the width left over, so that a few chips stay packed at the left.
    row_->addStretch(1);
}
