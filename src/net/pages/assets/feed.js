placeholder assets/feed.js
