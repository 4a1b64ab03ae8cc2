/*
 * Shows the synchronisation state as a clickable row and explains it in a dialog. falhou decides
 * between success and failure for the icon, the short text and the long message alike, so the
 * three agree. The row is filled in once, in the constructor, from the data it is given.
 */
#include "app/modules/pdv/components/status_sincronizacao_caixa.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>

#include "app/modules/pdv/components/acao_pdv.h"
#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"
#include "pkg_utils/extensions/date_time_extension.h"

StatusSincronizacaoCaixa::StatusSincronizacaoCaixa(BaseCentralizadaDto base, QWidget* parent)
    : QFrame(parent), base_(std::move(base)) {
    setObjectName(QStringLiteral("StatusSincronizacaoCaixa"));
    setCursor(Qt::PointingHandCursor);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(15, 8, 15, 8);
    row->setSpacing(12);
    auto* icone = new QLabel(this);
    icone->setPixmap(falhou() ? AppIcons::errorOutline(22, AppTheme::error()) : AppIcons::checkCircle(22, AppTheme::success()));
    row->addWidget(icone);
    auto* titulo = new QLabel(QStringLiteral("Sincronização"), this);
    titulo->setStyleSheet(QStringLiteral("font-size: 15px;"));
    row->addWidget(titulo, 1);
    auto* estado = new QLabel(falhou() ? QStringLiteral("Erro ao sincronizar") : QStringLiteral("Sincronizado"), this);
    estado->setObjectName(QStringLiteral("StatusSincronizacaoCaixa estado"));
    estado->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    estado->setStyleSheet(QStringLiteral("font-size: 12px; color: %1;").arg(AppTheme::muted().name()));
    row->addWidget(estado);
}

// An error text counts only while ativada is set, and one made of blanks is no error: with "  "
// the row reads "Sincronizado".
bool StatusSincronizacaoCaixa::falhou() const { return base_.ativada && !base_.mensagemErro.trimmed().isEmpty(); }

QString StatusSincronizacaoCaixa::mensagem() const {
    QString texto = falhou() ? base_.mensagemErro
                             : QStringLiteral("As operações feitas neste dispositivo estão sendo sincronizadas.");
    // The time of the last synchronisation is added after a success and a failure alike, in local
    // time, and left out when there is none.
    if (base_.dataUltimaSincronizacao.isValid())
        texto += QStringLiteral("\n\nÚltima sincronização: ") +
                 DateTimeExtension::formatted(base_.dataUltimaSincronizacao.toLocalTime());
    return texto;
}

void StatusSincronizacaoCaixa::mouseReleaseEvent(QMouseEvent* event) {
    QFrame::mouseReleaseEvent(event);
    // Qt sends the release to the widget that took the press, even with the pointer elsewhere, so
    // dragging off the row before letting go cancels the click.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) return;
    // The message is built before the action starts, so it reflects the state at the click and
    // needs nothing from the widget later.
    const QString texto = mensagem();
    AcaoPdv::executar(this, [self = QPointer<StatusSincronizacaoCaixa>(this), texto]() -> QCoro::Task<> {
        // The row may be gone by the time the action runs, and the dialog needs it as its parent.
        if (!self) co_return;
        QCoro::Task<bool> dialogo = ConfirmDialog::ok(self, texto, QStringLiteral("Status da Sincronização"));
        co_await std::move(dialogo);
    });
}
