#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "app/shared/classes/on_data_changed_controller.h"
#include "app/shared/components/default_list/prepared_search.h"

// The controller of a list page (DefaultList) over records of type T. The page reads,
// filters, sorts and opens records only through it; the controller tells the page of a
// record saved or deleted elsewhere through the data-changed callback, which the page sets,
// and the page updates its rows without fetching again.
template <class T>
class IDefaultListController : public OnDataChangedController<T> {
public:
    // Every record to list, in display order. Runs off the user-interface thread, once, when
    // the page opens: services only, no widget.
    virtual QList<T> fetch() = 0;
    // The records that match a search text (possibly empty), in order.
    virtual QList<T> where(const QList<T>& records, const QString& text) const = 0;
    // Puts the records in display order.
    virtual void sort(QList<T>& records) const = 0;
    // A tap on a row outside selection mode; as a rule, opens the record's page.
    virtual void onTap(const T& record) = 0;
    // The add button; as a rule, opens the page of a new record.
    virtual void addItem() = 0;
    // A long list's controller answers its search in the prepared form, which the page then
    // uses in place of `where` (its `where` answers PreparedSearch::filter of the same). The
    // keys are made off the user-interface thread and may not touch a widget.
    virtual std::optional<PreparedSearch<T>> preparedSearch() const { return std::nullopt; }
};
