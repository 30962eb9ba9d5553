// The application store: the whole state of the running application in one object. Screens read
// its fields (Qt properties whose change signals drive QML bindings) and change them only through
// its actions. Every action runs inside a `StoreAction` scope: the change signals of the fields it
// touched are held back and emitted once each when the outermost scope ends, so views only ever
// see an action's end state.
//
// The fields live here, in one place; the actions are implemented in one file per concern
// (store_options.cpp, store_hublink.cpp, ...).
#pragma once

#include "app_type.h"
#include "json_dom.h"
#include "models/pos_records.h"
#include "order_send.h"
#include "preferences.h"
#include "restart_backoff.h"
#include "send_check.h"
#include "tabivo_strings.h"

#include <QAbstractItemModel>
#include <QCoroQmlTask>
#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <QVariant>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

namespace tabivo::signalr {
class HubConnection;
class TimerSource;
class TimerHandle;
} // namespace tabivo::signalr
namespace tabivo {
class NotificationService;
struct OrderEntry;
struct OrderMaster;
} // namespace tabivo
namespace tabivo::kitchen {
struct KitchenLists;
struct Announcement;
} // namespace tabivo::kitchen
namespace tabivo::service {
class ClosingTimer;
}

class Vantro15Store : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isConnected READ isConnected NOTIFY isConnectedChanged)
    Q_PROPERTY(bool disableHaptic READ disableHaptic NOTIFY disableHapticChanged)
    Q_PROPERTY(QVariant selectTableGroupId READ qml_selectTableGroupId NOTIFY selectTableGroupIdChanged)
    Q_PROPERTY(QVariant selectMenuGroupId READ qml_selectMenuGroupId NOTIFY selectMenuGroupIdChanged)
    Q_PROPERTY(QVariant selectBestGroupId READ qml_selectBestGroupId NOTIFY selectBestGroupIdChanged)
    Q_PROPERTY(bool isBestSellerMenu READ isBestSellerMenu NOTIFY isBestSellerMenuChanged)
    Q_PROPERTY(QVariant selectTableId READ qml_selectTableId NOTIFY selectTableIdChanged)
    Q_PROPERTY(bool isTableMove READ isTableMove NOTIFY isTableMoveChanged)
    Q_PROPERTY(bool isShowGrid READ isShowGrid NOTIFY isShowGridChanged)
    Q_PROPERTY(bool isShowCart READ isShowCart NOTIFY isShowCartChanged)
    Q_PROPERTY(bool isVerifiedUser READ isVerifiedUser NOTIFY isVerifiedUserChanged)
    Q_PROPERTY(QString userName READ userName NOTIFY userNameChanged)
    Q_PROPERTY(QDateTime now READ now NOTIFY nowChanged)
    Q_PROPERTY(QString ip READ ip NOTIFY ipChanged)
    Q_PROPERTY(QVariant serverIpEnd READ qml_serverIpEnd NOTIFY serverIpEndChanged)
    Q_PROPERTY(bool hideTotalPrice READ hideTotalPrice NOTIFY hideTotalPriceChanged)
    Q_PROPERTY(bool useTakeAway READ useTakeAway NOTIFY useTakeAwayChanged)
    Q_PROPERTY(bool showAllmenuGroup READ showAllmenuGroup NOTIFY showAllmenuGroupChanged)
    Q_PROPERTY(bool showImageStaff READ showImageStaff NOTIFY showImageStaffChanged)
    Q_PROPERTY(bool ignoreTalbeLayout READ ignoreTalbeLayout NOTIFY ignoreTalbeLayoutChanged)
    Q_PROPERTY(bool showWarning READ showWarning NOTIFY showWarningChanged)
    Q_PROPERTY(bool useDelivery READ useDelivery NOTIFY useDeliveryChanged)
    Q_PROPERTY(bool doNotPopUpMenuDetails READ doNotPopUpMenuDetails NOTIFY doNotPopUpMenuDetailsChanged)
    Q_PROPERTY(bool publicServer READ publicServer NOTIFY publicServerChanged)
    Q_PROPERTY(qint64 kioskTable READ kioskTable NOTIFY kioskTableChanged)
    Q_PROPERTY(QString tableName READ tableName NOTIFY tableNameChanged)
    Q_PROPERTY(bool assignAllTable READ assignAllTable NOTIFY assignAllTableChanged)
    Q_PROPERTY(QStringList assignedTable READ assignedTable NOTIFY assignedTableChanged)
    Q_PROPERTY(bool kitchenview_isShowByOrder READ kitchenview_isShowByOrder NOTIFY kitchenview_isShowByOrderChanged)
    Q_PROPERTY(bool keepLogIn READ keepLogIn NOTIFY keepLogInChanged)
    Q_PROPERTY(QStringList printList READ printList NOTIFY printListChanged)
    Q_PROPERTY(QString serverIp READ serverIp NOTIFY serverIpChanged)
    Q_PROPERTY(QString selected_modifierPrefix READ selected_modifierPrefix NOTIFY selected_modifierPrefixChanged)
    Q_PROPERTY(bool orderMutex READ orderMutex NOTIFY orderMutexChanged)
    Q_PROPERTY(bool activeNewOrderSound READ activeNewOrderSound NOTIFY activeNewOrderSoundChanged)
    Q_PROPERTY(bool bShowOrderChange READ bShowOrderChange NOTIFY bShowOrderChangeChanged)
    Q_PROPERTY(bool bFetchOrder READ bFetchOrder NOTIFY bFetchOrderChanged)
    Q_PROPERTY(bool bTableTap READ bTableTap NOTIFY bTableTapChanged)
    Q_PROPERTY(int appType READ qml_appType NOTIFY appTypeChanged)
    Q_PROPERTY(bool bTableClosed READ bTableClosed NOTIFY bTableClosedChanged)
    Q_PROPERTY(bool newMessage READ newMessage NOTIFY newMessageChanged)
    Q_PROPERTY(QString msg_title READ msg_title NOTIFY msg_titleChanged)
    Q_PROPERTY(QString msg_message READ msg_message NOTIFY msg_messageChanged)
    Q_PROPERTY(int languageType READ qml_languageType NOTIFY languageTypeChanged)
    Q_PROPERTY(QStringList languageName READ languageName NOTIFY languageNameChanged)
    Q_PROPERTY(QStringList prefixModifier READ prefixModifier NOTIFY prefixModifierChanged)
    Q_PROPERTY(QString storeName READ storeName NOTIFY storeNameChanged)
    Q_PROPERTY(QStringList printNames READ printNames NOTIFY printNamesChanged)

    // Computed values.
    Q_PROPERTY(QString connectionUrl READ connectionUrl NOTIFY serverIpChanged)
    // Order screen: the restaurant counts its customers (the button bar's count button).
    Q_PROPERTY(bool useCustomerCount READ usesCustomerCount NOTIFY useCustomerCountChanged)
    Q_PROPERTY(QString subnetIp READ subnetIp NOTIFY ipChanged)

    // ---- POS record fields (see src/store/models for their QML list models) ----
    // Records as QML sees them: single records as maps of their fields by member name, lists as
    // list models (RecordListModel) that patch their rows when the field changes.
    Q_PROPERTY(QVariantMap staff READ qml_staff NOTIFY staffChanged)
    Q_PROPERTY(QVariantMap selectedEntry READ qml_selectedEntry NOTIFY selectedEntryChanged)
    Q_PROPERTY(QVariant currentOrderMaster READ qml_currentOrderMaster NOTIFY currentOrderMasterChanged)
    Q_PROPERTY(QAbstractItemModel *orderMastersModel READ orderMastersModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel *orderEntriesModel READ orderEntriesModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel *kitchenOrdersModel READ kitchenOrdersModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel *kitchenOrderDetailsModel READ kitchenOrderDetailsModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel *currentOrderEntriesModel READ currentOrderEntriesModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel *newOrderEntriesModel READ newOrderEntriesModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel *menuModifiersModel READ menuModifiersModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel *menuRequiredModifiersModel READ menuRequiredModifiersModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel *selected_ModifiersModel READ selected_ModifiersModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel *menuGroupsModel READ menuGroupsModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel *menuItemsModel READ menuItemsModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel *menuItemsGroupbyModel READ menuItemsGroupbyModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel *tableGroupsModel READ tableGroupsModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel *tableMastersModel READ tableMastersModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel *bestSellerGroupModel READ bestSellerGroupModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel *bestSellerModel READ bestSellerModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel *employeeListModel READ employeeListModel CONSTANT)

public:
    const tabivo::Employee &staff() const { return m_staff; }
    const tabivo::OrderEntry &selectedEntry() const { return m_selectedEntry; }
    const std::optional<tabivo::OrderMaster> &currentOrderMaster() const { return m_currentOrderMaster; }
    const QList<tabivo::OrderMaster> &orderMasters() const { return m_orderMasters; }
    const QList<tabivo::OrderEntry> &orderEntries() const { return m_orderEntries; }
    const QList<tabivo::OrderMaster> &kitchenOrders() const { return m_kitchenOrders; }
    const QList<tabivo::OrderEntry> &kitchenOrderDetails() const { return m_kitchenOrderDetails; }
    const QList<tabivo::OrderEntry> &currentOrderEntries() const { return m_currentOrderEntries; }
    const QList<tabivo::OrderEntry> &newOrderEntries() const { return m_newOrderEntries; }
    const QList<tabivo::MenuModifier> &menuModifiers() const { return m_menuModifiers; }
    const QList<tabivo::MenuItemRequiredModifier> &menuRequiredModifiers() const { return m_menuRequiredModifiers; }
    const QList<tabivo::MenuModifier> &selected_Modifiers() const { return m_selected_Modifiers; }
    const QList<tabivo::MenuGroup> &menuGroups() const { return m_menuGroups; }
    const QList<tabivo::MenuItem> &menuItems() const { return m_menuItems; }
    const QList<tabivo::MenuItem> &menuItemsGroupby() const { return m_menuItemsGroupby; }
    const QList<tabivo::TableGroup> &tableGroups() const { return m_tableGroups; }
    const QList<tabivo::TableMaster> &tableMasters() const { return m_tableMasters; }
    const QList<tabivo::BestSellerGroup> &bestSellerGroup() const { return m_bestSellerGroup; }
    const QList<tabivo::BestSeller> &bestSeller() const { return m_bestSeller; }
    const QList<tabivo::Employee> &employeeList() const { return m_employeeList; }
    QVariantMap qml_staff() const;
    QVariantMap qml_selectedEntry() const;
    QVariant qml_currentOrderMaster() const;
    QAbstractItemModel *orderMastersModel();
    QAbstractItemModel *orderEntriesModel();
    QAbstractItemModel *kitchenOrdersModel();
    QAbstractItemModel *kitchenOrderDetailsModel();
    QAbstractItemModel *currentOrderEntriesModel();
    QAbstractItemModel *newOrderEntriesModel();
    QAbstractItemModel *menuModifiersModel();
    QAbstractItemModel *menuRequiredModifiersModel();
    QAbstractItemModel *selected_ModifiersModel();
    QAbstractItemModel *menuGroupsModel();
    QAbstractItemModel *menuItemsModel();
    QAbstractItemModel *menuItemsGroupbyModel();
    QAbstractItemModel *tableGroupsModel();
    QAbstractItemModel *tableMastersModel();
    QAbstractItemModel *bestSellerGroupModel();
    QAbstractItemModel *bestSellerModel();
    QAbstractItemModel *employeeListModel();

signals:
    void staffChanged();
    void selectedEntryChanged();
    void currentOrderMasterChanged();
    void orderMastersChanged();
    void orderEntriesChanged();
    void kitchenOrdersChanged();
    void kitchenOrderDetailsChanged();
    void currentOrderEntriesChanged();
    void newOrderEntriesChanged();
    void menuModifiersChanged();
    void menuRequiredModifiersChanged();
    void selected_ModifiersChanged();
    void menuGroupsChanged();
    void menuItemsChanged();
    void menuItemsGroupbyChanged();
    void tableGroupsChanged();
    void tableMastersChanged();
    void bestSellerGroupChanged();
    void bestSellerChanged();
    void employeeListChanged();

private:
    // The signed-in staff member; employee id 1 until someone signs in.
    tabivo::Employee m_staff{.mEmployeeID = 1};
    // Cart entry being edited.
    tabivo::OrderEntry m_selectedEntry{tabivo::OrderEntry::blank()};
    // Order of the table being served; no value until the first assignment.
    std::optional<tabivo::OrderMaster> m_currentOrderMaster;
    QList<tabivo::OrderMaster> m_orderMasters; // Current orders of all tables.
    QList<tabivo::OrderEntry> m_orderEntries; // Entries of those orders.
    QList<tabivo::OrderMaster> m_kitchenOrders; // Orders shown by the kitchen viewer.
    QList<tabivo::OrderEntry> m_kitchenOrderDetails; // Entries shown by the kitchen viewer.
    QList<tabivo::OrderEntry> m_currentOrderEntries; // Already sent entries of the current order (empty: none yet).
    QList<tabivo::OrderEntry> m_newOrderEntries; // The cart: entries not yet sent (empty: none yet).
    QList<tabivo::MenuModifier> m_menuModifiers; // All modifiers.
    QList<tabivo::MenuItemRequiredModifier> m_menuRequiredModifiers; // Required-modifier links.
    QList<tabivo::MenuModifier> m_selected_Modifiers; // Modifiers offered in the modifier dialog.
    QList<tabivo::MenuGroup> m_menuGroups; // Menu groups after filtering.
    QList<tabivo::MenuItem> m_menuItems; // Active menu items sorted by position.
    QList<tabivo::MenuItem> m_menuItemsGroupby; // Items of one group as last sent by the server.
    QList<tabivo::TableGroup> m_tableGroups; // Table groups, with the take-away group when enabled.
    QList<tabivo::TableMaster> m_tableMasters; // All tables.
    QList<tabivo::BestSellerGroup> m_bestSellerGroup; // Best-seller groups.
    QList<tabivo::BestSeller> m_bestSeller; // Best-seller entries.
    QList<tabivo::Employee> m_employeeList; // Staff members.
    // List models, made on first use from QML (record_models.cpp).
    template<typename Record>
    QAbstractItemModel *recordModel(QObject *&model, const QList<Record> &list, void (Vantro15Store::*changed)());
    QObject *m_orderMastersModel = nullptr;
    QObject *m_orderEntriesModel = nullptr;
    QObject *m_kitchenOrdersModel = nullptr;
    QObject *m_kitchenOrderDetailsModel = nullptr;
    QObject *m_currentOrderEntriesModel = nullptr;
    QObject *m_newOrderEntriesModel = nullptr;
    QObject *m_menuModifiersModel = nullptr;
    QObject *m_menuRequiredModifiersModel = nullptr;
    QObject *m_selected_ModifiersModel = nullptr;
    QObject *m_menuGroupsModel = nullptr;
    QObject *m_menuItemsModel = nullptr;
    QObject *m_menuItemsGroupbyModel = nullptr;
    QObject *m_tableGroupsModel = nullptr;
    QObject *m_tableMastersModel = nullptr;
    QObject *m_bestSellerGroupModel = nullptr;
    QObject *m_bestSellerModel = nullptr;
    QObject *m_employeeListModel = nullptr;
    // ---- end of POS record fields ----

public:
    // `preferencesPath` empty: the platform's configuration folder.
    explicit Vantro15Store(const QString &preferencesPath = QString(), QObject *parent = nullptr);
    ~Vantro15Store() override;

    // The one hub connection of the process, or null. It belongs to the class, not to an
    // instance, and is not observable.
    static inline tabivo::signalr::HubConnection *hubConnection = nullptr;

    bool isConnected() const { return m_isConnected; }
    bool disableHaptic() const { return m_disableHaptic; }
    const std::optional<qint64> &selectTableGroupId() const { return m_selectTableGroupId; }
    QVariant qml_selectTableGroupId() const { return optionalToVariant(m_selectTableGroupId); }
    const std::optional<qint64> &selectMenuGroupId() const { return m_selectMenuGroupId; }
    QVariant qml_selectMenuGroupId() const { return optionalToVariant(m_selectMenuGroupId); }
    const std::optional<qint64> &selectBestGroupId() const { return m_selectBestGroupId; }
    QVariant qml_selectBestGroupId() const { return optionalToVariant(m_selectBestGroupId); }
    bool isBestSellerMenu() const { return m_isBestSellerMenu; }
    const std::optional<qint64> &selectTableId() const { return m_selectTableId; }
    QVariant qml_selectTableId() const { return optionalToVariant(m_selectTableId); }
    bool isTableMove() const { return m_isTableMove; }
    bool isShowGrid() const { return m_isShowGrid; }
    bool isShowCart() const { return m_isShowCart; }
    bool isVerifiedUser() const { return m_isVerifiedUser; }
    const QString &userName() const { return m_userName; }
    const QDateTime &now() const { return m_now; }
    const QString &ip() const { return m_ip; }
    const std::optional<qint64> &serverIpEnd() const { return m_serverIpEnd; }
    QVariant qml_serverIpEnd() const { return optionalToVariant(m_serverIpEnd); }
    bool hideTotalPrice() const { return m_hideTotalPrice; }
    bool useTakeAway() const { return m_useTakeAway; }
    bool showAllmenuGroup() const { return m_showAllmenuGroup; }
    bool showImageStaff() const { return m_showImageStaff; }
    bool ignoreTalbeLayout() const { return m_ignoreTalbeLayout; }
    bool showWarning() const { return m_showWarning; }
    bool useDelivery() const { return m_useDelivery; }
    bool doNotPopUpMenuDetails() const { return m_doNotPopUpMenuDetails; }
    bool publicServer() const { return m_publicServer; }
    qint64 kioskTable() const { return m_kioskTable; }
    const QString &tableName() const { return m_tableName; }
    bool assignAllTable() const { return m_assignAllTable; }
    const QStringList &assignedTable() const { return m_assignedTable; }
    bool kitchenview_isShowByOrder() const { return m_kitchenview_isShowByOrder; }
    bool keepLogIn() const { return m_keepLogIn; }
    const QStringList &printList() const { return m_printList; }
    const QString &serverIp() const { return m_serverIp; }
    const QString &selected_modifierPrefix() const { return m_selected_modifierPrefix; }
    bool orderMutex() const { return m_orderMutex; }
    bool activeNewOrderSound() const { return m_activeNewOrderSound; }
    bool bShowOrderChange() const { return m_bShowOrderChange; }
    bool bFetchOrder() const { return m_bFetchOrder; }
    bool bTableTap() const { return m_bTableTap; }
    tabivo::App_type appType() const { return m_appType; }
    int qml_appType() const { return int(m_appType); }
    bool bTableClosed() const { return m_bTableClosed; }
    bool newMessage() const { return m_newMessage; }
    const QString &msg_title() const { return m_msg_title; }
    const QString &msg_message() const { return m_msg_message; }
    tabivo::LanguageType languageType() const { return m_languageType; }
    int qml_languageType() const { return int(m_languageType); }
    const QStringList &languageName() const { return m_languageName; }
    const QStringList &prefixModifier() const { return m_prefixModifier; }
    const QString &storeName() const { return m_storeName; }
    const QStringList &printNames() const { return m_printNames; }

    // Plain fields: not observable.
    qint64 lastOrderDelay = tabivo::strings::DEFAULT_LASTORDER_DELAY;
    bool isKitchenClosed = false;
    // Observable: written through setUseCustomerCount, so an open order screen follows it.
    bool useCustomerCount = false;

    QString connectionUrl() const;
    QString subnetIp() const;

    tabivo::Preferences &preferences() { return m_preferences; }

    // ---- Options (store_options.cpp) ----
    Q_INVOKABLE void getOptions();
    Q_INVOKABLE void getAppType();
    Q_INVOKABLE void setAppType();
    Q_INVOKABLE void setHideTotalPrice(bool value);
    Q_INVOKABLE void setUseTakeAway(bool value);
    Q_INVOKABLE void setUseOtherLanguage(bool value);
    Q_INVOKABLE void setShowAllmenuGroup(bool value);
    Q_INVOKABLE void setShowImageStaff(bool value);
    Q_INVOKABLE void setShowWarning(bool value);
    Q_INVOKABLE void setDoNotPopUp(bool value);
    Q_INVOKABLE void setUseDelivery(bool value);
    Q_INVOKABLE void setKeepLogIn(bool value);
    Q_INVOKABLE void switchListGird(bool value);
    Q_INVOKABLE void tick();
    // Changes the application type field; `setAppType` then persists it.
    Q_INVOKABLE void changeAppType(int type);

    // ---- Hub link (store_hublink.cpp, store_connection.cpp, store_hubhandlers.cpp) ----
    // Every request: make sure of the connection (reconnecting when it is down), then invoke
    // the hub method without waiting for the server's answer.
    QCoro::Task<void> invokeRequest(const QString &method, tabivo::json::Array args);
    // Restores `serverIp` and `serverIpEnd` from the option "server".
    void getServerIp();
    void setServerIp();
    // The settings screen's edit of the address, before it confirms with `refreshServerIp`.
    Q_INVOKABLE void changeServerIp(const QString &address);
    // Persists the address, signs out, restarts the view tree and reconnects; true when done.
    Q_INVOKABLE QCoro::QmlTask refreshServerIp();
    QCoro::Task<bool> refreshServerIpTask();
    // The device's local-network address (kept in `ip`), or "127.0.0.1" when it has none.
    Q_INVOKABLE QString getIp();
    // Start sequence of the start page: address, options, application type, connection.
    Q_INVOKABLE QCoro::QmlTask mainStart();
    QCoro::Task<bool> mainStartTask();
    QCoro::Task<void> initDataSet(bool restart = false);
    // Builds a new `hubConnection` with every handler; the one it replaces is stopped.
    void initHub();
    QCoro::Task<void> startConnect(bool restart = false);
    void connectionClose(const std::optional<QString> &error);
    // Schedules the next attempt after a failed start, later after each further failure.
    void serverStartError();
    void listenOnConnected(const tabivo::json::DomArray &args);
    // True when `hubConnection` is connected; sets `isConnected` to the answer.
    bool checkConnection();
    // The clock of the hub link (keep-alive, server time-out, restart waits); tests bring their own.
    void setHubTimerSource(std::shared_ptr<tabivo::signalr::TimerSource> timers);
    // Whether a reconnection attempt is scheduled (there is never more than one).
    bool hasPendingRestart() const { return bool(m_restartTimer); }
    // Asks the application shell to rebuild the whole view tree (the store survives).
    Q_SIGNAL void viewTreeRestartRequested();

private:
    void registerHubHandlers(tabivo::signalr::HubConnection *connection);
    // Cuts a connection off from the store: no handler, state change or close of it reaches us.
    void detachConnection(tabivo::signalr::HubConnection *connection);
    // Detaches a connection, then stops and deletes it without waiting.
    void retireConnection(tabivo::signalr::HubConnection *connection);
    // After a close: restarts the connection at once the first time, later after each failure.
    void restartAfterClose();
    // Starts the current connection again; builds a new one when that takes too long.
    void restartCurrent();
    // The one pending attempt of the link: scheduling another replaces it.
    void scheduleRestart(std::chrono::milliseconds delay, std::function<void()> attempt);
    std::shared_ptr<tabivo::signalr::TimerSource> m_hubTimers;
    std::unique_ptr<tabivo::signalr::TimerHandle> m_restartTimer;
    tabivo::RestartBackoff m_restartBackoff;
    // Changes whenever `hubConnection` is replaced, so a wait that ends later can tell whether
    // the connection it began with is still the store's (an address may be reused).
    quint64 m_linkGeneration = 0;

public:
    // ---- Reference data loading (store_dataload.cpp, store_tableload.cpp, store_menuload.cpp,
    //      store_setting.cpp) ----
    // Adds or removes the take-away table group to follow `useTakeAway`.
    void bindTakeAway();
    // Requests: each is sent once the connection is made sure of; answers arrive as pushes.
    QCoro::Task<void> getEmployee();
    QCoro::Task<void> getTableGroups();
    QCoro::Task<void> getTables(bool flag);
    Q_INVOKABLE QCoro::QmlTask qml_getTables(bool flag);
    QCoro::Task<void> getStoreSetting();
    QCoro::Task<void> getMenus();
    QCoro::Task<void> getMenuGroup();
    QCoro::Task<void> getModifiers();
    QCoro::Task<void> getBestSeller();
    QCoro::Task<void> getBestMenuGroup();
    // The whole data set in its fixed order, then the current orders.
    QCoro::Task<void> callFullDataSet();
    void listen_getEmployee(const tabivo::json::DomArray &args);
    void listen_getTableGroup(const tabivo::json::DomArray &args);
    void listen_getTables(const tabivo::json::DomArray &args);
    void listen_updateTable(const tabivo::json::DomArray &args);
    void listen_getStoreSetting(const tabivo::json::DomArray &args);
    void listen_getMenuGroup(const tabivo::json::DomArray &args);
    void listen_getMenuItems(const tabivo::json::DomArray &args);
    void listen_getMenuItemsByGroupId(const tabivo::json::DomArray &args);
    void listen_updateMenuItem(const tabivo::json::DomArray &args);
    void listen_getModifier(const tabivo::json::DomArray &args);
    void listen_getRequiredModifier(const tabivo::json::DomArray &args);
    void listen_getBestSeller(const tabivo::json::DomArray &args);
    void listen_getBestMenuGroup(const tabivo::json::DomArray &args);
    void parcingTableGroup(const tabivo::json::DomArray &args);
    void parcingTables(const tabivo::json::DomArray &args);
    void menuItemParcing(const tabivo::json::DomArray &args);

private:
    void applyKioskTableRules();

public:
    // ---- Cart, totals and sending (store_cart.cpp, store_modifiers.cpp, store_totals.cpp,
    //      store_send.cpp) ----
    // Puts `qty` of `item` with `selected_Modifiers` into the cart, merged with an equal line.
    void addToCart(const tabivo::MenuItem &item, double qty);
    // Position of a cart line of `entry`'s item whose modifiers equal `selected_Modifiers`, or -1.
    int isDuplicate(const tabivo::OrderEntry &entry);
    tabivo::OrderEntry addNewOrderToCart(tabivo::OrderEntry entry, const tabivo::MenuItem &item, double qty);
    // Adds `qty` to the line at `position`; the line moves to the end of the cart.
    void addExistingOrderToCart(int position, const tabivo::MenuItem &item, double qty);
    tabivo::OrderEntry fillingModifierFieldToEntry(const tabivo::OrderEntry &entry) const;
    // Sets a cart line's quantity in place; a line not in the cart changes nothing.
    void adjustQuantity(const tabivo::MenuItem &item, const tabivo::OrderEntry &entry, qint64 qty);
    void setSelectedEntry(const tabivo::OrderEntry &entry);
    // A modifier (`noteId` its menu id) or a note (id -1) into the line's first free slot.
    void addModifierToEntry(const tabivo::OrderEntry &entry, const QString &name, std::optional<double> cost,
                            qint64 noteId = -1);
    void removeModifierFromEntry(const tabivo::OrderEntry &entry, int index);
    // Puts an edited line back at `position` with fresh amounts, and selects it for the dialog.
    void updateEntryByModifier(const tabivo::OrderEntry &edited, int position);
    void getModifierList(const tabivo::OrderEntry &entry);
    Q_INVOKABLE void setSelectedModfierPrefix(const QString &prefix);
    // The working set of the modifier dialogs (picked modifiers, or the edited line's).
    void setSelected_Modifiers(const QList<tabivo::MenuModifier> &modifiers);
    // Sets the line's amounts from the item's current price, its quantity and its modifiers.
    void getTotalAmountTax(const tabivo::MenuItem &item, tabivo::OrderEntry &entry) const;
    // Computed values: sent lines then the cart, the table's total and its tax, the cart count.
    Q_PROPERTY(double totalAmount READ totalAmount NOTIFY totalsChanged)
    Q_PROPERTY(double totalTaxAmount READ totalTaxAmount NOTIFY totalsChanged)
    Q_PROPERTY(int getNewOrderCount READ getNewOrderCount NOTIFY totalsChanged)
    QList<tabivo::OrderEntry> totalOrderEntries() const;
    double totalAmount() const;
    double totalTaxAmount() const;
    int getNewOrderCount() const;
    Q_SIGNAL void totalsChanged();
    // Sends the cart as an order; false when a send runs, it fails, or 5 s pass without an answer.
    QCoro::Task<bool> sendOrder();
    Q_INVOKABLE QCoro::QmlTask qml_sendOrder();
    QCoro::Task<bool> deliveryCheckout(qint64 orderId, qint64 tableId, QString company);
    Q_INVOKABLE QCoro::QmlTask qml_deliveryCheckout(qint64 orderId, qint64 tableId, const QString &company);
    // The cart for the screens (store_cart_screens.cpp): lines by cart position, items and
    // modifiers by menu id. Each yields false, with one error line, when its arguments name
    // nothing in the cart or on the menu, and then changes nothing.
    // `qty` of the item with the modifiers of `selected_Modifiers`; `qty` must be above 0.
    Q_INVOKABLE bool addItemToCart(qint64 menuItemId, double qty = 1.0);
    // The line's quantity, 1 or more; the line keeps its position.
    Q_INVOKABLE bool adjustQuantityAt(int position, qint64 qty);
    // The line edit dialog opens on the line: it becomes `selectedEntry`, its modifiers the
    // working set.
    Q_INVOKABLE bool selectEntryAt(int position);
    // The menu modifier into the selected line's first free slot.
    Q_INVOKABLE bool addModifierToSelected(qint64 modifierId);
    // A note into the selected line's first free slot; a price text that is no number is no cost.
    Q_INVOKABLE bool addNoteToSelected(const QString &note, const QString &priceText);
    // Removes the selected line's modifier at `index` (0 for slot 1); later ones move down.
    Q_INVOKABLE bool removeModifierFromSelected(int index);
    // A send that had timed out was taken by the POS server after all.
    void lateSendCompleted(const QList<tabivo::OrderEntry> &sentLines, quint64 token = 0);
    // A send that had timed out ended with an error or with its connection.
    void lateSendFailed(quint64 token);
    // The send's wait for the POS server (5 s); tests shorten it.
    void setSendLimit(std::chrono::milliseconds limit) { m_sendLimit = limit; }

private:
    // The cart or the sent lines changed: their views and the totals redraw.
    void cartChanged();
    void currentEntriesChanged();
    const tabivo::MenuItem *menuItemOf(const std::optional<qint64> &menuItemId) const;
    // False, with an error line for `operation`, when the selected line has left the cart.
    bool selectedEntryInCart(const char *operation) const;
    // Where the selected line stood before cart lines were rewritten (sent, stamped with the
    // order's id, taken out), so that `selectedEntry` is rewritten with its line after.
    struct SelectedLineMark
    {
        qsizetype position; // -1: the selected entry is no cart line
        tabivo::OrderEntry line;
    };
    SelectedLineMark markSelectedLine() const;
    void followSelectedLine(const SelectedLineMark &mark);
    // The send guard behind `orderMutex`: raised by a send, lowered only with the token it got.
    quint64 raiseSendGuard();
    void lowerSendGuard(quint64 token);
    quint64 m_sendInFlight = 0; // token of the send under way; 0: none
    quint64 m_lastSendToken = 0;
    tabivo::sending::Payload prepareOrder();
    bool finishSend(quint64 token, tabivo::sending::SendOutcome outcome, tabivo::sending::SendCheck attempt);
    void takeSentLines(const QList<tabivo::OrderEntry> &sentLines);
    std::chrono::milliseconds m_sendLimit{5000};

public:
    // ---- Order safety: the check of a send without an answer (store_send_check.cpp) and the
    //      cart journal (store_cart_journal.cpp) ----
    Q_PROPERTY(int sendCheckState READ qml_sendCheckState NOTIFY sendCheckStateChanged)
    // True while the lines of a send that ended without an answer are checked or their outcome is
    // unknown: nothing is sent until it is known.
    Q_PROPERTY(bool orderInDoubt READ orderInDoubt NOTIFY orderInDoubtChanged)
    tabivo::sending::CheckState sendCheckState() const { return m_sendCheckState; }
    int qml_sendCheckState() const { return int(m_sendCheckState); }
    bool orderInDoubt() const { return m_sendCheckState != tabivo::sending::CheckState::none; }
    // The lines in doubt and where they belong; nothing when none are.
    const std::optional<tabivo::sending::SendCheck> &sendCheck() const { return m_sendCheck; }
    // Asks the POS server for its orders (reconnecting first when the link is down) and compares
    // them with the lines in doubt: lines found leave the cart as sent, the others stay.
    QCoro::Task<void> checkSentOrder();
    Q_INVOKABLE QCoro::QmlTask qml_checkSentOrder();
    // The person leaves the table dropping its unsent lines: the cart empties and is forgotten.
    Q_INVOKABLE void discardCart();
    // Where each table's unsent lines are kept across restarts.
    tabivo::CartJournal &cartJournal();
    Q_SIGNAL void sendCheckStateChanged();
    Q_SIGNAL void orderInDoubtChanged();
    // What a check found, for the message bar of whichever screen is open.
    Q_SIGNAL void sendCheckReport(const QString &message);
    // Unsent lines kept from an earlier visit (or run) are back in the cart.
    Q_SIGNAL void cartRestored(const QString &message);

private:
    tabivo::CartPlace currentPlace() const;
    // A send ended without success: its lines are in doubt until checked.
    void beginSendCheck(tabivo::sending::SendCheck check);
    void setSendCheckState(tabivo::sending::CheckState state);
    void settleSendCheck();
    void endSendCheck(const QString &report);
    // The late end of a send's call after its time limit.
    void sendCallFailed(quint64 token);
    // The POS server's entries of the order the lines in doubt belong to.
    QList<tabivo::OrderEntry> entriesOnPos(const tabivo::CartPlace &place, qint64 orderId) const;
    // Takes sent lines out of the cart of `place`: the cart on screen, or the one kept for later.
    void removeSentLinesAt(const tabivo::CartPlace &place, const QList<tabivo::OrderEntry> &sentLines);
    // Writes the cart on screen to the journal (after every change of it).
    void journalCart();
    // Entering a place: its kept cart comes back (with a check of its lines in doubt).
    void restoreCart(const tabivo::CartPlace &place);
    void restoreCartOfOrder(qint64 orderId);
    void restoreKeptCart(const tabivo::JournalCart &kept);
    // The check of `place` is over: its kept cart no longer holds lines in doubt.
    void forgetDoubtAt(const tabivo::CartPlace &place);
    // The journal's file: the application's data folder, or beside a store's own options file.
    static QString cartJournalPathFor(const QString &preferencesPath);
    tabivo::sending::CheckState m_sendCheckState{tabivo::sending::CheckState::none};
    std::optional<tabivo::sending::SendCheck> m_sendCheck;
    quint64 m_checkRound = 0; // a newer check or a late answer supersedes an older round
    quint64 m_orderListAnswers = 0; // "orderList" pushes handled so far
    QString m_cartJournalPath;
    std::unique_ptr<tabivo::CartJournal> m_cartJournal;

public:
    // ---- Cart screen: delete with undo, delivery checkout (store_cart_view.cpp) ----
    // Order screen taps: a menu group (leaves the best sellers), a best-seller group, the "Ok" of a
    // message notice, the cart drawer's content.
    Q_INVOKABLE void selectMenuGroup(qint64 groupId);
    Q_INVOKABLE void selectBestSellerGroup(qint64 groupId);
    Q_INVOKABLE void closeMessage();
    Q_INVOKABLE void setShowCart(bool show);
    // The customer drawer's language rows: 0 default name, 1 to 3 the other names.
    Q_INVOKABLE void chooseLanguage(int type);
    // The option `useCustomerCount`, for the button bar.
    bool usesCustomerCount() const { return useCustomerCount; }
    void setUseCustomerCount(bool on);
    // A take-away order to start: the take-away table, an empty current order in take-away slot
    // `slot` (0 to 7; -1 for a new order without a slot yet), an empty cart.
    Q_INVOKABLE void startTakeAwayOrder(int slot);
    // Takes the cart line at `position` out of the cart; nothing for a position the cart lacks.
    std::optional<tabivo::OrderEntry> takeCartLine(int position);
    // Puts a taken line back at `position` (at the end when the cart has become shorter).
    void putBackCartLine(const tabivo::OrderEntry &line, int position);
    // The company the current order's table tag names; empty when none does.
    Q_INVOKABLE QString deliveryCompany() const;
    // The company dialog's tap: the current order's tag names `company` and no other company.
    // Only the header held here changes; it reaches the POS server with a later send.
    Q_INVOKABLE void setDeliveryTag(const QString &company);
    // Checks the current order out to `company`, then refreshes the current orders (not awaited).
    QCoro::Task<bool> deliverySending(QString company);
    Q_INVOKABLE QCoro::QmlTask qml_deliverySending(const QString &company);
signals:
    void useCustomerCountChanged();

public:
    // ---- Current-order sync (store_ordersync.cpp) ----
    // Requests; the POS server answers with "orderList" or "currentOrder".
    QCoro::Task<void> getCurrentOrders(bool flag);
    QCoro::Task<void> getCurrentOrder(qint64 orderId);
    QCoro::Task<void> getCurrentTableOrders(qint64 tableId);
    Q_INVOKABLE QCoro::QmlTask qml_getCurrentOrders();
    Q_INVOKABLE QCoro::QmlTask qml_getCurrentOrder(qint64 orderId);
    Q_INVOKABLE QCoro::QmlTask qml_getCurrentTableOrders(qint64 tableId);
    void listen_getCurrentOrder(const tabivo::json::DomArray &args);
    void listen_getCurrentOrders(const tabivo::json::DomArray &args);
    void listen_OrderRefreshById(const tabivo::json::DomArray &args);
    void listen_OrderRefresh(const tabivo::json::DomArray &args);
    void listen_searchOrders(const tabivo::json::DomArray &args);

private:
    // The current order, its lines, the cart or the table being served changed.
    void currentOrderChanged();
    void finishOrderById(const tabivo::OrderMaster &pushed, const QList<tabivo::OrderEntry> &pushedEntries);

public:
    // ---- Kitchen lists and service (store_kitchen.cpp) ----
    // Where change notifications go; without one they are dropped.
    void setNotificationService(tabivo::NotificationService *service);
    // The kitchen lists after an "orderList" push replaced the order lists (not on kiosks).
    void updateKitchenList();
    // The kitchen lists after an "orderListUpdateById" push, with its header and entries as read.
    void updateKitchenListById(const tabivo::OrderMaster &pushed, const QList<tabivo::OrderEntry> &pushedEntries);
    // A push removed the order: it leaves the kitchen lists with its entries.
    void removeKitchenOrderById(qint64 orderId);
    // Marks the entries served (or not) here and on the POS server.
    QCoro::Task<void> setServeOrder(QList<tabivo::OrderEntry> entries, bool isServed = true);
    // The kitchen view's serve buttons: the kitchen entries with these "orderEntryId"s.
    Q_INVOKABLE void serveKitchenEntries(const QVariantList &orderEntryIds, bool isServed = true);
    Q_INVOKABLE void orderChecked(int index);
    Q_INVOKABLE void switchShowAlert();
    Q_INVOKABLE void setPrintSetting(int index, bool value);

private:
    tabivo::kitchen::KitchenLists takeKitchenLists();
    void applyKitchenUpdate(tabivo::kitchen::KitchenLists lists, const tabivo::kitchen::Announcement &announcement);
    bool markServed(const QList<tabivo::OrderEntry> &entries, bool isServed);
    tabivo::NotificationService *m_notificationService = nullptr;

public:
    // ---- Kitchen view (store_kitchen_view.cpp) ----
    // The layout button: one tile per order, or one list of the waiting entries.
    Q_INVOKABLE void switchKitchenViewLayout();
    // The order dialog closed, however: every kitchen entry of the order gets the seen mark.
    Q_INVOKABLE void markOrderSeen(qint64 orderId);
    // A tap on an entry row: a waiting entry is served, a served one waits again; nested rows
    // (inside a tile) do nothing.
    Q_INVOKABLE void popOrderDetails(bool isNested, qint64 orderEntryId);
    // The kitchen view's periodic check: a reconnection starts when the hub is down, unawaited.
    Q_INVOKABLE void checkHubConnection();

public:
    // ---- Table operations (store_tables.cpp, store_table_requests.cpp) ----
    Q_INVOKABLE void getAssignedTableList();
    // Requests: sent once the connection is made sure of; the POS server answers with pushes.
    QCoro::Task<void> openTable(qint64 tableId);
    QCoro::Task<void> moveTable(qint64 fromTableId, qint64 toTableId);
    QCoro::Task<void> updateCustomerCount(qint64 tableId, qint64 count);
    Q_INVOKABLE QCoro::QmlTask qml_openTable(qint64 tableId);
    Q_INVOKABLE QCoro::QmlTask qml_moveTable(qint64 fromTableId, qint64 toTableId);
    // The table being served (or the take-away order) gets a customer count, here and on the server.
    Q_INVOKABLE void setCustomerCount(qint64 count);
    // A new blank current order, no sent lines, an empty cart.
    Q_INVOKABLE void clearTable();
    Q_INVOKABLE void switchTableMode();
    // Persists `kioskTable` under "kioskTable".
    Q_INVOKABLE void setTable();
    Q_INVOKABLE void setTableClosed(bool flag);
    Q_INVOKABLE void setAssignAllTable(bool flag);
    // Persists `assignedTable` under "assignedTableList".
    Q_INVOKABLE void setAssignedTableList();
    // The display name of a table (null or a table id; -100 is take-away).
    Q_INVOKABLE QString getTableName(const QVariant &tableId) const;
    // Computed: the customer count of the current order (null when there is none).
    Q_PROPERTY(QVariant currentCustomer READ qml_currentCustomer NOTIFY currentOrderMasterChanged)
    std::optional<qint64> currentCustomer() const;
    QVariant qml_currentCustomer() const { return optionalToVariant(currentCustomer()); }

    // ---- Staff calls, last order, messages (store_service.cpp) ----
    // Requests; call type 0 calls staff, 1 asks for the bill.
    Q_INVOKABLE void callStaff(qint64 tableId, bool on, int callType);
    Q_INVOKABLE void lastOrder(bool on);
    Q_INVOKABLE void setLastOrderGroup(qint64 menuGroupId, bool kitchenGroup);
    Q_INVOKABLE void setItemBanGroup(qint64 menuGroupId, bool alcoholGroup);
    Q_INVOKABLE void banItemGroup(qint64 tableId, bool ban);
    // A menu group's "reserved1" mark, for the screens (a null text is no mark).
    Q_INVOKABLE bool isKitchenGroup(const QString &mark) const;
    Q_INVOKABLE bool isBanGroup(const QString &mark) const;
    void listen_callStaff(const tabivo::json::DomArray &args);
    void listen_lastOrder(const tabivo::json::DomArray &args);
    void listen_sendMessage(const tabivo::json::DomArray &args);
    // The clock of the kitchen's closing timer; tests bring their own.
    void setClosingTimerSource(std::shared_ptr<tabivo::signalr::TimerSource> timers);

private:
    void announceLastOrder(qint64 delayMinutes);
    void withdrawLastOrder();
    static QString textArgument(const tabivo::json::DomArray &args, size_t index);
    tabivo::service::ClosingTimer &closingTimer();
    std::shared_ptr<tabivo::service::ClosingTimer> m_closingTimer;

public:
    // ---- Requests a person makes (store_person_requests.cpp) ----
    // Reconnects first when the link is down; when it is still down, nothing is sent and
    // `requestNotSent` carries the message the screens show. True when the request went out.
    QCoro::Task<bool> sendPersonRequest(QString method, tabivo::json::Array args);
    // The text of that message, kept in one place.
    static QString notSentMessage();
    Q_SIGNAL void requestNotSent(const QString &message);

private:
    void reportNotSent(const QString &method);

public:
    // ---- Table map and table entry (store_tablemap.cpp) ----
    // The busy flag of a table tap: raises it and yields true, or yields false when a tap is
    // already being handled (the flag stays raised).
    Q_INVOKABLE bool beginTableTap();
    Q_INVOKABLE void endTableTap();
    // The table worked on; no value while "Select Order" is open.
    void setSelectTableId(std::optional<qint64> tableId);
    void setFetchOrder(bool value);
    // Take-away slot 0-7 becomes the current order (its order from `orderMasters` with its
    // entries, or a new order for the slot), take-away status 0, empty cart.
    Q_INVOKABLE void openTakeAwaySlot(int slot);
    // A new take-away order without a slot, take-away status 1, empty cart.
    Q_INVOKABLE void newTakeAwayOrder();
    // The current order's table tag (no current order: nothing changes).
    Q_INVOKABLE void setCurrentTableTag(const QString &tag);
    // Leaving the table map: signs out unless "Stay Logged In" is set.
    Q_INVOKABLE void leaveTablePage();
    // What `tick` would set; tests and benchmarks bring their own time.
    void setNow(const QDateTime &now);

    // ---- Screens (store_screens.cpp) ----
    // Signs the current staff member out.
    Q_INVOKABLE void signOut();
    // The PIN check of the start page: every active employee whose access code equals `code`
    // signs in, the last one in the list winning. True when someone signed in.
    Q_INVOKABLE bool verifyPin(const QString &code);
    // `tableName` as the start page's status line shows it: the name of a kiosk's fixed table
    // when that table is known, else empty.
    Q_INVOKABLE void refreshTableName();
    // The kiosk table picker of the settings: the tapped table becomes the fixed table.
    Q_INVOKABLE void chooseKioskTable(qint64 tableId);
    // "Reset Fixed Table": no fixed table, and -1 stored under "kioskTable".
    Q_INVOKABLE void resetFixedTable();
    // The start page's power button on a kiosk with a fixed table: that table is the one served.
    Q_INVOKABLE void selectKioskTable();
    // A tap on a table group tab.
    Q_INVOKABLE void selectTableGroup(qint64 groupId);
    // A tap in the assigned tables view: the table is assigned, or no longer, and the list stored.
    Q_INVOKABLE void toggleAssignedTable(qint64 tableId);
    // `getCurrentOrders(false)` for screens that do not wait for it (kitchen viewer's power
    // button, closing the settings).
    Q_INVOKABLE void requestCurrentOrders();
    Q_INVOKABLE void setPublicServer(bool value);
    // Each change of the settings' address field.
    Q_INVOKABLE void typeServerAddress(const QString &text);
    // The address field confirmed by the edit button, before `refreshServerIp` applies it.
    Q_INVOKABLE void takeServerAddress(const QString &fieldText);

signals:
    void isConnectedChanged();
    void disableHapticChanged();
    void selectTableGroupIdChanged();
    void selectMenuGroupIdChanged();
    void selectBestGroupIdChanged();
    void isBestSellerMenuChanged();
    void selectTableIdChanged();
    void isTableMoveChanged();
    void isShowGridChanged();
    void isShowCartChanged();
    void isVerifiedUserChanged();
    void userNameChanged();
    void nowChanged();
    void ipChanged();
    void serverIpEndChanged();
    void hideTotalPriceChanged();
    void useTakeAwayChanged();
    void showAllmenuGroupChanged();
    void showImageStaffChanged();
    void ignoreTalbeLayoutChanged();
    void showWarningChanged();
    void useDeliveryChanged();
    void doNotPopUpMenuDetailsChanged();
    void publicServerChanged();
    void kioskTableChanged();
    void tableNameChanged();
    void assignAllTableChanged();
    void assignedTableChanged();
    void kitchenview_isShowByOrderChanged();
    void keepLogInChanged();
    void printListChanged();
    void serverIpChanged();
    void selected_modifierPrefixChanged();
    void orderMutexChanged();
    void activeNewOrderSoundChanged();
    void bShowOrderChangeChanged();
    void bFetchOrderChanged();
    void bTableTapChanged();
    void appTypeChanged();
    void bTableClosedChanged();
    void newMessageChanged();
    void msg_titleChanged();
    void msg_messageChanged();
    void languageTypeChanged();
    void languageNameChanged();
    void prefixModifierChanged();
    void storeNameChanged();
    void printNamesChanged();

private:
    friend class StoreAction;
    using Signal = void (Vantro15Store::*)();

    // Assigns and announces a change (at once, or at the end of the running action).
    template<typename T>
    void assign(T &field, const T &value, Signal changed)
    {
        if (field == value)
            return;
        field = value;
        notify(changed);
    }
    void notify(Signal changed);
    void flushNotifications();

    static QVariant optionalToVariant(const std::optional<qint64> &value);

    int m_actionDepth = 0;
    std::vector<Signal> m_pending;
    tabivo::Preferences m_preferences;

    bool m_isConnected{false};
    bool m_disableHaptic{false};
    std::optional<qint64> m_selectTableGroupId{std::nullopt};
    std::optional<qint64> m_selectMenuGroupId{std::nullopt};
    std::optional<qint64> m_selectBestGroupId{std::nullopt};
    bool m_isBestSellerMenu{false};
    std::optional<qint64> m_selectTableId{-1};
    bool m_isTableMove{false};
    bool m_isShowGrid{true};
    bool m_isShowCart{true};
    bool m_isVerifiedUser{false};
    QString m_userName{};
    QDateTime m_now{QDateTime::currentDateTime()};
    QString m_ip{};
    std::optional<qint64> m_serverIpEnd{222};
    bool m_hideTotalPrice{false};
    bool m_useTakeAway{false};
    bool m_showAllmenuGroup{false};
    bool m_showImageStaff{false};
    bool m_ignoreTalbeLayout{false};
    bool m_showWarning{false};
    bool m_useDelivery{false};
    bool m_doNotPopUpMenuDetails{false};
    bool m_publicServer{false};
    qint64 m_kioskTable{-1};
    QString m_tableName{};
    bool m_assignAllTable{true};
    QStringList m_assignedTable{};
    bool m_kitchenview_isShowByOrder{true};
    bool m_keepLogIn{false};
    QStringList m_printList{QStringList(12, QStringLiteral("false"))};
    QString m_serverIp{};
    QString m_selected_modifierPrefix{};
    bool m_orderMutex{false};
    bool m_activeNewOrderSound{false};
    bool m_bShowOrderChange{false};
    bool m_bFetchOrder{false};
    bool m_bTableTap{false};
    tabivo::App_type m_appType{tabivo::App_type::kiosk};
    bool m_bTableClosed{false};
    bool m_newMessage{false};
    QString m_msg_title{};
    QString m_msg_message{};
    tabivo::LanguageType m_languageType{tabivo::LanguageType::defaultName};
    QStringList m_languageName{};
    QStringList m_prefixModifier{};
    QString m_storeName{};
    QStringList m_printNames{};
};
