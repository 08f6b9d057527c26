#pragma once

#include <string>
#include <vector>

namespace zr {

// One usage event: always "select_content" with a content type and an item.
struct AnalyticsEvent {
    std::string name = "select_content";
    std::string content_type;
    std::string item_id;
};

// Usage events. In the simulator (and so on a desktop) they are dropped; a device would hand them to the
// native plugin, which this build does not have. The last events are kept for tests and the driver.
class Analytics {
public:
    void logEvent(const std::string& content_type, const std::string& item_id);
    const std::vector<AnalyticsEvent>& seen() const { return seen_; }

private:
    std::vector<AnalyticsEvent> seen_;
};

// The advert service that activities call: it shows nothing and never has an advert.
struct Ads {
    void show() {}
    void hide() {}
    void showAds() {}
    void hideAd() {}
    void loadInterstitial() {}
    void showInterstitial() {}
    void loadPanel() {}
    void showPanel() {}
    void hidePanel() {}
    void showBanner() {}
    void showSmallBanner() {}
    void showSmallBannerOnLeft() {}
    void hideBanner() {}
    void showSmartBanner() {}
    bool hasInterstitial() const { return false; }
    bool canShowInterstitial() const { return false; }
    float getHeight() const { return 0; }
};

}  // namespace zr
