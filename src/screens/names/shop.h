// The shop: six offers to buy, the bag's items to sell.
// The names of its controls, as the window description and the game use them.
#pragma once

namespace mv {

struct ShopControls {
    const char* bag = "shop.bag";  // list box: the ten bag slots, select one to value or sell
    const char* gold = "shop.gold";  // label "Current gold: N"
    const char* showValue = "shop.showValue";  // button "Show Value of Selected Item"
    const char* sell = "shop.sell";  // button "Sell selected Item"
    const char* todaysOffers = "shop.todaysOffers";  // panel used as heading "Today's Offers:"
    const char* back = "shop.back";  // button "Back" to the hub
    const char* offer1 = "shop.offer1";  // list box: name and bonus of offer 1
    const char* buyOffer1 = "shop.buyOffer1";  // button "Purchase: <item> Cost: N" for offer 1
    const char* offer2 = "shop.offer2";  // list box: name and bonus of offer 2
    const char* buyOffer2 = "shop.buyOffer2";  // button "Purchase: ..." for offer 2
    const char* offer3 = "shop.offer3";  // list box: name and bonus of offer 3
    const char* buyOffer3 = "shop.buyOffer3";  // button "Purchase: ..." for offer 3
    const char* offer4 = "shop.offer4";  // list box: name and bonus of offer 4
    const char* buyOffer4 = "shop.buyOffer4";  // button "Purchase: ..." for offer 4
    const char* offer5 = "shop.offer5";  // list box: name and bonus of offer 5
    const char* buyOffer5 = "shop.buyOffer5";  // button "Purchase: ..." for offer 5
    const char* offer6 = "shop.offer6";  // list box: name and bonus of offer 6
    const char* buyOffer6 = "shop.buyOffer6";  // button "Purchase: ..." for offer 6
    const char* healthstones = "shop.healthstones";  // list box: lesser, medium, greater healthstones owned
    const char* buyLesserHealthstone = "shop.buyLesserHealthstone";  // button "Buy Lesser Healthstone Price: 50"
    const char* buyMediumHealthstone = "shop.buyMediumHealthstone";  // button "Buy Medium Healthstone Price: 200"
    const char* buyGreaterHealthstone = "shop.buyGreaterHealthstone";  // button "Buy Greater Healthstone Price: 400"
};
inline constexpr ShopControls shop;

// The six offers' lists, by offer number.
inline constexpr const char* kShopOffers[] = {shop.offer1, shop.offer2, shop.offer3,
                                              shop.offer4, shop.offer5, shop.offer6};

}  // namespace mv
