// The account window: the account tab (create, log in or out, remember the login, the global rating, the
// star of the state, the picture and the members' count) and the points tab (the balance and a transfer).
// Its rules are in AccountPlan and AccountFieldCheck; what it asks of the club goes through AccountWork.
#pragma once

#include "AccountPlan.h"
#include "AccountWork.h"
#include "DesignedDialog.h"
#include "DialogLook.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace corvane::windows {

class TFAcc1 final : public DesignedDialog {
    Q_OBJECT
public:
    enum class Tab { Account, Points };

    TFAcc1(AccountWork& work, const DialogLook& look, QWidget* parent = nullptr);

    // True when its design needed the graphics pack, which was missing.
    static bool Show(QWidget* parent, AccountWork& work, const DialogLook& look);

    void ShowTab(Tab tab);
    // The plan the window shows now, for its tests.
    AccountTabPlan Plan() const;
    // The account picture in its frame as shown.
    QImage PictureShown() const;

    QLineEdit* NickEdit() const { return nick_; }
    QLineEdit* PasswordEdit() const { return password_; }
    QLineEdit* CityEdit() const { return city_; }
    QLineEdit* EMailEdit() const { return email_; }
    QComboBox* ContinentBox() const { return continent_; }
    QComboBox* CountryBox() const { return country_; }
    QComboBox* SexBox() const { return sex_; }
    QCheckBox* HidePasswordBox() const { return hidePassword_; }
    QCheckBox* GlobalRatingBox() const { return globalRating_; }
    QPushButton* CreateButton() const { return create_; }
    QPushButton* LoginButton() const { return login_; }
    QPushButton* SaveButton() const { return save_; }
    QPushButton* DeleteButton() const { return delete_; }
    QPushButton* ProfileButton() const { return profile_; }
    QLabel* MembersLabel() const { return members_; }
    QLabel* BalanceLabel() const { return balance_; }
    QLineEdit* MemberEdit() const { return member_; }
    QLineEdit* AmountEdit() const { return amount_; }
    QPushButton* TransferButton() const { return transfer_; }

private:
    QWidget* BuildAccountTab();
    QWidget* BuildPointsTab();
    void FillCountries(int continentIndex);
    void ShowAccount(); // the account's own fields while logged in
    void Refresh();
    void LogInOrOut();
    void CreateAccount();
    void TransferQels();
    online::RatingChoice Rating() const;
    QString Text(words::W entry) const;

    AccountWork& work_;
    DialogLook look_;
    QTabWidget* tabs_ = nullptr;
    QLabel* picture_ = nullptr;
    QString pictureKey_; // what the picture shown was made from
    QLabel* star_ = nullptr;
    QLabel* members_ = nullptr;
    QLineEdit* nick_ = nullptr;
    QLineEdit* password_ = nullptr;
    QLineEdit* city_ = nullptr;
    QLineEdit* email_ = nullptr;
    QComboBox* continent_ = nullptr;
    QComboBox* country_ = nullptr;
    QComboBox* sex_ = nullptr;
    QCheckBox* hidePassword_ = nullptr;
    QCheckBox* globalRating_ = nullptr;
    QPushButton* create_ = nullptr;
    QPushButton* login_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* profile_ = nullptr;
    QLabel* balance_ = nullptr;
    QLineEdit* member_ = nullptr;
    QLineEdit* amount_ = nullptr;
    QPushButton* transfer_ = nullptr;
};

} // namespace corvane::windows
