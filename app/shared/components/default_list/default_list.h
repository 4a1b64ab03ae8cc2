#pragma once

#include <QDebug>
#include <QHash>
#include <QPointer>
#include <memory>
#include <numeric>
#include <type_traits>

#include "app/shared/components/default_list/default_list_base.h"
#include "app/shared/components/default_list/default_list_item.h"
#include "app/shared/components/default_list/default_list_model.h"
#include "app/shared/components/default_list/i_default_list_controller.h"
#include "app/shared/components/default_list/search_index.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/dtos/i_base_dto.h"
#include "app/shared/repositories/record_base.h"

// The standard page listing the stored records of one kind: search in the bar, add button,
// loading, empty and error states. It is also a picker: in selection mode a tap closes the
// page with the tapped record. Everything about the records goes through the controller; a
// record saved or deleted elsewhere reaches the page through the controller's data-changed
// callback and updates the rows without fetching again.
template <class T>
class DefaultList : public DefaultListBase {
    static_assert(RecordWithBase<T>, "a list shows stored records");

public:
    using Controller = IDefaultListController<T>;
    using ItemBuilder = std::function<DefaultListItem<T>(const T& record)>;

    DefaultList(std::shared_ptr<Controller> controller, ItemBuilder itemBuilder, bool selectionMode,
                const QString& title, const DefaultListOptions& options = {}, QWidget* parent = nullptr)
        : DefaultListBase(
              title, options, [this](const std::optional<QString>& text) { search(text); },
              [this] { addItem(); }, [this](int row) { tap(row); }, parent),
          controller_(std::move(controller)),
          prepared_(controller_->preparedSearch()),
          model_(new DefaultListModel<T>(std::move(itemBuilder), this)),
          selectionMode_(selectionMode) {
        setModel(model_);
        // The controller may be shared with the page that replaces this one, so the callback is
        // never cleared here: once this page is gone it simply does nothing.
        controller_->setOnDataChanged([this, self = QPointer<QWidget>(this)](const T& record, bool removed) {
            if (self) onDataChanged(record, removed);
        });
        showLoading();
        auto fetched = std::make_shared<Loaded>();
        OffUiThread::run(
            this,
            [controller = controller_, prepared = prepared_, fetched] {
                fetched->records = controller->fetch();
                if (prepared) {
                    fetched->keys = prepared->keysOf(fetched->records);
                    fetched->index = prepared->index(fetched->keys);
                }
            },
            [this, fetched](std::exception_ptr failure) { loaded(std::move(*fetched), failure); });
    }

    const QList<T>& items() const { return items_; }
    // The records shown, top to bottom.
    QList<T> filtered() const { return model_->shown(); }
    const DefaultListModel<T>& model() const { return *model_; }

    void search(const std::optional<QString>& text) {
        searchText_ = text;
        const Shown shown = matching();
        model_->show(shown.source, shown.rows);
    }

    // The controller's news of a record saved (removed false) or deleted elsewhere.
    void onDataChanged(const T& record, bool removed) {
        const auto same = std::find_if(items_.begin(), items_.end(), [&record](const T& item) {
            const BaseDtoFields* a = RecordBase::of(item);
            const BaseDtoFields* b = RecordBase::of(record);
            return a && b && a->id == b->id;
        });
        if (same != items_.end()) {
            if (prepared_) keys_.removeAt(same - items_.begin());
            items_.erase(same);
        }
        if (!removed) {
            items_.append(record);
            if (prepared_) keys_.append(prepared_->keyOf(record));
            sortKeepingKeys();
        }
        if (prepared_) index_ = prepared_->index(keys_);
        if (loaded_) showRecords(!items_.isEmpty());
        const Shown shown = matching();
        const BaseDtoFields* base = RecordBase::of(record);
        model_->update(shown.source, shown.rows, base ? std::optional<QString>(base->id) : std::nullopt);
    }

private:
    struct Loaded {
        QList<T> records;
        QList<typename PreparedSearch<T>::Key> keys;
        SearchIndex index;
    };
    // Rows of a list of records: the page's own records under a prepared search, else what
    // `where` answered.
    struct Shown {
        QList<T> source;
        QList<qsizetype> rows;
    };

    Shown matching() const {
        if (items_.isEmpty()) return {};
        const QString text = searchText_.value_or(QString());
        if (prepared_) return {items_, prepared_->rows(index_, text)};
        Shown shown{controller_->where(items_, text), {}};
        shown.rows.resize(shown.source.size());
        std::iota(shown.rows.begin(), shown.rows.end(), 0);
        return shown;
    }

    // The controller sorts the records alone; their keys then follow them by id, and a
    // record without one gets its key made again.
    void sortKeepingKeys() {
        if (!prepared_) {
            controller_->sort(items_);
            return;
        }
        QHash<QString, typename PreparedSearch<T>::Key> byId;
        byId.reserve(items_.size());
        for (qsizetype i = 0; i < items_.size(); ++i) {
            if (const BaseDtoFields* base = RecordBase::of(items_[i])) byId.insert(base->id, keys_[i]);
        }
        controller_->sort(items_);
        for (qsizetype i = 0; i < items_.size(); ++i) {
            const BaseDtoFields* base = RecordBase::of(items_[i]);
            const auto known = base ? byId.constFind(base->id) : byId.constEnd();
            keys_[i] = known != byId.constEnd() ? *known : prepared_->keyOf(items_[i]);
        }
    }

    void loaded(Loaded&& fetched, std::exception_ptr failure) {
        if (failure) {
            const QString message = errorText(failure);
            qDebug().noquote() << message;
            showError(message);
            return;
        }
        loaded_ = true;
        items_ = std::move(fetched.records);
        keys_ = std::move(fetched.keys);
        index_ = std::move(fetched.index);
        showRecords(!items_.isEmpty());
        // A text typed while the records were read filters them at once.
        search(searchText_);
    }

    static QString errorText(std::exception_ptr failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& error) {
            return ErrorDialog::displayMessage(ErrorDialog::textOf(error));
        } catch (...) {
            return QStringLiteral("Erro desconhecido.");
        }
    }

    void tap(int row) {
        if (row < 0 || row >= model_->rowCount()) return;
        const DefaultListItem<T> item = model_->item(row);
        if (selectionMode_) {
            Navigator::instance().popRoute(item.onPop ? item.onPop(item.record) : QVariant::fromValue(item.record));
            return;
        }
        runShowingFailure([this, record = item.record] { controller_->onTap(record); });
    }

    void addItem() {
        runShowingFailure([this] { controller_->addItem(); });
    }

    // A failure the controller let through ends in the error dialog, never in the event loop.
    void runShowingFailure(const std::function<void()>& action) {
        QPointer<DefaultListBase> self(this);
        try {
            action();
        } catch (...) {
            ErrorDialog::show(self ? self.data() : nullptr, std::current_exception());
        }
    }

    std::shared_ptr<Controller> controller_;
    std::optional<PreparedSearch<T>> prepared_;
    DefaultListModel<T>* model_;
    bool selectionMode_;
    bool loaded_ = false;
    QList<T> items_;
    QList<typename PreparedSearch<T>::Key> keys_;
    SearchIndex index_;
    std::optional<QString> searchText_;
};
