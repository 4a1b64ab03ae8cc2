#pragma once

#include <QDebug>
#include <QPointer>
#include <memory>
#include <type_traits>

#include "app/shared/components/default_list/default_list_base.h"
#include "app/shared/components/default_list/default_list_item.h"
#include "app/shared/components/default_list/i_default_list_controller.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/dtos/i_base_dto.h"

// The standard page listing the stored records of one kind: search in the bar, add button,
// loading, empty and error states. It is also a picker: in selection mode a tap closes the
// page with the tapped record. Everything about the records goes through the controller; a
// record saved or deleted elsewhere reaches the page through the controller's data-changed
// callback and updates the rows without fetching again.
template <class T>
class DefaultList : public DefaultListBase {
    static_assert(std::is_base_of_v<IBaseDto, T>, "a list shows stored records");

public:
    using Controller = IDefaultListController<T>;
    using ItemBuilder = std::function<DefaultListItem<T>(const T& record)>;

    DefaultList(std::shared_ptr<Controller> controller, ItemBuilder itemBuilder, bool selectionMode,
                const QString& title, const DefaultListOptions& options = {}, QWidget* parent = nullptr)
        : DefaultListBase(
              title, options, [this](const std::optional<QString>& text) { search(text); },
              [this] { addItem(); }, parent),
          controller_(std::move(controller)),
          itemBuilder_(std::move(itemBuilder)),
          selectionMode_(selectionMode) {
        // The controller may be shared with the page that replaces this one, so the callback is
        // never cleared here: once this page is gone it simply does nothing.
        controller_->setOnDataChanged([this, self = QPointer<QWidget>(this)](const T& record, bool removed) {
            if (self) onDataChanged(record, removed);
        });
        showLoading();
        auto fetched = std::make_shared<QList<T>>();
        OffUiThread::run(
            this, [controller = controller_, fetched] { *fetched = controller->fetch(); },
            [this, fetched](std::exception_ptr failure) { loaded(*fetched, failure); });
    }

    const QList<T>& items() const { return items_; }
    const QList<T>& filtered() const { return filtered_; }

    void search(const std::optional<QString>& text) {
        searchText_ = text;
        filtered_ = items_.isEmpty() ? QList<T>() : controller_->where(items_, text.value_or(QString()));
        rebuildRows();
    }

    // The controller's news of a record saved (removed false) or deleted elsewhere.
    void onDataChanged(const T& record, bool removed) {
        const auto same = std::find_if(items_.begin(), items_.end(), [&record](const T& item) {
            return item.base && record.base && item.base->id == record.base->id;
        });
        if (same != items_.end()) items_.erase(same);
        if (!removed) {
            items_.append(record);
            controller_->sort(items_);
        }
        if (loaded_) showRecords(!items_.isEmpty());
        search(searchText_);
    }

private:
    void loaded(const QList<T>& records, std::exception_ptr failure) {
        if (failure) {
            const QString message = errorText(failure);
            qDebug().noquote() << message;
            showError(message);
            return;
        }
        loaded_ = true;
        items_ = records;
        filtered_ = items_;
        showRecords(!items_.isEmpty());
        // A text typed while the records were read filters them at once.
        if (searchText_ && !searchText_->isEmpty()) {
            search(searchText_);
        } else {
            rebuildRows();
        }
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

    void rebuildRows() {
        QList<Row> rows;
        rows.reserve(filtered_.size());
        for (const T& record : filtered_) {
            DefaultListItem<T> item = itemBuilder_(record);
            rows.append({item.tile, item.key, [this, item] { tap(item); }});
        }
        setRows(rows);
    }

    void tap(const DefaultListItem<T>& item) {
        if (selectionMode_) {
            Navigator::instance().popRoute(item.onPop ? item.onPop(item.record) : QVariant::fromValue(item.record));
            return;
        }
        runShowingFailure([this, item] { controller_->onTap(item.record); });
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
    ItemBuilder itemBuilder_;
    bool selectionMode_;
    bool loaded_ = false;
    QList<T> items_;
    QList<T> filtered_;
    std::optional<QString> searchText_;
};
