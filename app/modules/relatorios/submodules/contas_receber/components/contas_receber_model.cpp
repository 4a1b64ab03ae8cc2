/*
 * Holds the report's rows for a Qt list view and turns a row into one text by joining the pieces
 * the delegate would draw. Replaced rows, and those left at destruction, are handed to
 * releaseOffUiThread.
 */
#include "app/modules/relatorios/submodules/contas_receber/components/contas_receber_model.h"

#include <utility>

#include "app/modules/relatorios/submodules/contas_receber/components/conta_receber_delegate.h"
#include "pkg_utils/utils/release_off_ui_thread.h"

ContasReceberModel::~ContasReceberModel() { releaseOffUiThread(std::move(contas_)); }

void ContasReceberModel::setContas(const QList<ContaReceberLinha>& contas) {
    beginResetModel();
    // The controller hands its previous rows to a worker, but this copy may be their last.
    releaseOffUiThread(std::exchange(contas_, contas));
    endResetModel();
}

QVariant ContasReceberModel::data(const QModelIndex& index, int role) const {
    // An invalid index, a row past the end or a role other than display gives an empty variant.
    if (!index.isValid() || index.row() >= contas_.size() || role != Qt::DisplayRole) return {};
    QStringList textos;
    for (const ContaReceberDelegate::Linha& linha : ContaReceberDelegate::linhas(contas_.at(index.row())))
        textos << linha.esquerda << linha.direita;
    return textos.join(QStringLiteral(" | "));
}
