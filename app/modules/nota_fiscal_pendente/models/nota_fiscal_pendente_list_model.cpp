/*
 * Feeds a list view from the controller's documents through linhas_, a copy of its list of store
 * pointers; the stores are neither created nor deleted here. One controller signal replaces the
 * copy inside a model reset, another repaints the row of one store and a third repaints all rows.
 * The view then asks data() by role, which finds the store by row and reads it.
 */
#include "app/modules/nota_fiscal_pendente/models/nota_fiscal_pendente_list_model.h"

#include "app/modules/nota_fiscal_pendente/controllers/nota_fiscal_pendente_controller.h"

NotaFiscalPendenteListModel::NotaFiscalPendenteListModel(std::shared_ptr<NotaFiscalPendenteController> controller,
                                                         QObject* parent)
    : QAbstractListModel(parent), controller_(std::move(controller)) {
    connect(controller_.get(), &NotaFiscalPendenteController::notasChanged, this, &NotaFiscalPendenteListModel::recarregar);
    connect(controller_.get(), &NotaFiscalPendenteController::notaChanged, this, [this](NotaFiscalStore* store) {
        // The changed store may not be among the listed rows; indexOf then gives -1 and nothing is
        // repainted.
        const qsizetype linha = linhas_.indexOf(store);
        if (linha >= 0) emit dataChanged(index(int(linha)), index(int(linha)));
    });
    // The device line comes and goes with the device filter.
    connect(controller_.get(), &NotaFiscalPendenteController::changed, this, [this] {
        // An empty list has no last row to name, so it sends nothing.
        if (!linhas_.isEmpty()) emit dataChanged(index(0), index(int(linhas_.size()) - 1));
    });
    recarregar();
}

void NotaFiscalPendenteListModel::recarregar() {
    // The copy is swapped inside the reset because views drop their old indexes and ask for the
    // row count again once it ends.
    beginResetModel();
    linhas_ = controller_->notasFiscaisOfflines();
    endResetModel();
}

int NotaFiscalPendenteListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(linhas_.size());
}

NotaFiscalStore* NotaFiscalPendenteListModel::store(int row) const {
    return row >= 0 && row < linhas_.size() ? linhas_.at(row) : nullptr;
}

QString NotaFiscalPendenteListModel::titulo(const NotaFiscalStore& store) {
    return QStringLiteral("Núm/Série: ") + QString::number(store.numero()) + u'/' + QString::number(store.serie());
}

QString NotaFiscalPendenteListModel::subtitulo(const NotaFiscalStore& store) {
    const QString data =
        store.dataHoraEmissao().isNull() ? QString() : store.dataHoraEmissao().toString(QStringLiteral("dd/MM/yyyy"));
    const QString situacao = store.situacao() ? EnumSituacaoNotaFiscalHelper::descricao(*store.situacao()) : QString();
    // The separator stays when a part is missing: without a date the text is " - " and the
    // description.
    return data + QStringLiteral(" - ") + situacao;
}

QVariant NotaFiscalPendenteListModel::data(const QModelIndex& index, int role) const {
    // An invalid index has row -1, which store() turns into null, so the lookup can come before
    // the check.
    NotaFiscalStore* linha = store(index.row());
    if (!index.isValid() || !linha) return {};
    switch (role) {
        case Qt::DisplayRole:
        case TituloRole: return titulo(*linha);
        case SubtituloRole: return subtitulo(*linha);
        case DispositivoRole:
            return controller_->somenteDispositivoAtual() ? QVariant() : QVariant(controller_->nomeDispositivoDaNota(*linha));
        case MensagemRole: return linha->msgDisplay();
        // True for every status other than Ocioso, not just for Erro.
        case MensagemErroRole: return linha->status() != NotaFiscalStore::Status::Ocioso;
        case ArquivadaRole: return linha->isArquivada();
        case OfflineRole: return linha->isOffline();
        case ExecutandoRole: return linha->executandoAcao();
        case Qt::CheckStateRole: return linha->selecionado() ? Qt::Checked : Qt::Unchecked;
        default: return {};
    }
}
