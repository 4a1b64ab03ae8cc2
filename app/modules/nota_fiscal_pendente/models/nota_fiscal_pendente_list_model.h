#pragma once

#include <QAbstractListModel>
#include <memory>

class NotaFiscalPendenteController;
class NotaFiscalStore;

// The listed pending documents (the offline ones), one row per store; a store's change
// redraws its row only.
class NotaFiscalPendenteListModel : public QAbstractListModel {
public:
    enum Roles { TituloRole = Qt::UserRole + 1, SubtituloRole, DispositivoRole, MensagemRole, MensagemErroRole,
                 ArquivadaRole, OfflineRole, ExecutandoRole };

    explicit NotaFiscalPendenteListModel(std::shared_ptr<NotaFiscalPendenteController> controller,
                                         QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    NotaFiscalStore* store(int row) const;

    // "Núm/Série: 12/1".
    static QString titulo(const NotaFiscalStore& store);
    // The emission date, " - " and the situation's description.
    static QString subtitulo(const NotaFiscalStore& store);

private:
    void recarregar();

    std::shared_ptr<NotaFiscalPendenteController> controller_;
    QList<NotaFiscalStore*> linhas_;
};
