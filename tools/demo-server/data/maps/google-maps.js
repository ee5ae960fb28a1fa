// The part of the public maps service's script that Kelvaro's map pages use, drawn with Leaflet
// on the island's own tiles. The geocoder and the route planner ask the demo server, which keeps
// a log of what they asked.
(function () {
    'use strict';

    var base = document.currentScript.src.replace(/\/maps\/api\/js.*$/, '');
    var css = document.createElement('link');
    css.rel = 'stylesheet';
    css.href = base + '/maps/leaflet/leaflet.css';
    document.head.appendChild(css);
    var style = document.createElement('style');
    style.textContent = '.kelvaro-pin { box-sizing: border-box; border: 3px solid #fff; border-radius: 50%;'
        + ' background: #B4491A; box-shadow: 0 1px 4px rgba(0, 0, 0, 0.5); }'
        // The sea, wherever no tile has come.
        + ' .leaflet-container { background: #BFD9EE; }';
    document.head.appendChild(style);
    var pin = L.divIcon({ className: 'kelvaro-pin', iconSize: [22, 22] });

    var answers = 0;
    // Asks the server by a script element, which a page without an origin may load.
    function ask(path, query, onAnswer) {
        var name = '__kelvaroMaps' + (++answers);
        window[name] = function (answer) {
            delete window[name];
            onAnswer(answer);
        };
        var parts = Object.keys(query).map(function (key) {
            return key + '=' + encodeURIComponent(query[key]);
        });
        var script = document.createElement('script');
        script.src = base + path + '?' + parts.concat('callback=' + name).join('&');
        document.head.appendChild(script);
    }

    // Tells the server what has been drawn, for those who check that the page works.
    function report(drawn) {
        ask('/maps/api/log', { drawn: drawn }, function () {});
    }

    function names(list) {
        var object = {};
        list.forEach(function (name) { object[name] = name; });
        return object;
    }

    function LatLng(latitude, longitude) {
        this._point = L.latLng(Number(latitude), Number(longitude));
    }
    LatLng.prototype.lat = function () { return this._point.lat; };
    LatLng.prototype.lng = function () { return this._point.lng; };
    LatLng.prototype.toString = function () { return '(' + this.lat() + ', ' + this.lng() + ')'; };

    function point(position) {
        return position instanceof LatLng ? position._point : L.latLng(position);
    }

    function Map(element, options) {
        this._map = L.map(element, { zoomControl: options.zoomControl !== false });
        L.tileLayer(base + '/tiles/{z}/{x}/{y}.png', {
            maxZoom: 18,
            attribution: 'Kaart van Vorla'
        }).on('load', function () { report('tiles'); }).addTo(this._map);
        this._map.setView(point(options.center), options.zoom || 11);
    }
    Map.prototype.setCenter = function (position) { this._map.panTo(point(position)); };
    Map.prototype.setZoom = function (zoom) { this._map.setZoom(zoom); };

    function Marker(options) {
        var settings = { title: options.title || '', icon: pin };
        if (typeof options.icon === 'string')
            settings.icon = L.icon({ iconUrl: options.icon, iconSize: [24, 24], iconAnchor: [12, 24] });
        this._layer = L.marker(point(options.position), settings);
        if (options.map)
            this._layer.addTo(options.map._map);
        report('marker');
    }

    function Polyline(options) {
        this._layer = L.polyline(options.path.map(point), {
            color: options.strokeColor,
            opacity: options.strokeOpacity,
            weight: options.strokeWeight
        });
        if (options.map)
            this._layer.addTo(options.map._map);
    }

    function InfoWindow(options) {
        this._content = options.content;
    }
    InfoWindow.prototype.open = function (map, marker) {
        this._popup = L.popup().setLatLng(marker._layer.getLatLng()).setContent(this._content);
        this._popup.openOn(map._map);
    };
    InfoWindow.prototype.close = function () {
        if (this._popup)
            this._popup.remove();
    };

    function Geocoder() {}
    Geocoder.prototype.geocode = function (request, onAnswer) {
        ask('/maps/api/geocode/json', { address: request.address }, function (answer) {
            onAnswer(answer.results.map(function (found) {
                return { geometry: { location: new LatLng(found.lat, found.lng) } };
            }), answer.status);
        });
    };

    function DirectionsService() {}
    DirectionsService.prototype.route = function (request, onAnswer) {
        var from = point(request.origin), to = point(request.destination);
        ask('/maps/api/directions/json', {
            origin: from.lat + ',' + from.lng,
            destination: to.lat + ',' + to.lng,
            mode: request.travelMode
        }, function (answer) {
            onAnswer({ path: answer.path }, answer.status);
        });
    };

    function DirectionsRenderer() {}
    DirectionsRenderer.prototype.setMap = function (map) { this._map = map; };
    DirectionsRenderer.prototype.setDirections = function (route) {
        if (this._route)
            this._route.remove();
        var line = L.polyline(route.path, { color: '#1C5A96', weight: 5 });
        var ends = [route.path[0], route.path[route.path.length - 1]].map(function (end) {
            return L.marker(end, { icon: pin });
        });
        this._route = L.featureGroup([line].concat(ends));
        this._route.addTo(this._map._map);
        this._map._map.fitBounds(line.getBounds(), { padding: [40, 40], maxZoom: 16, animate: false });
        report('route');
    };

    window.google = {
        maps: {
            LatLng: LatLng, Map: Map, Marker: Marker, Polyline: Polyline, InfoWindow: InfoWindow,
            Geocoder: Geocoder, DirectionsService: DirectionsService,
            DirectionsRenderer: DirectionsRenderer,
            Size: function (width, height) { this.width = width; this.height = height; },
            event: {
                addListener: function (target, type, handler) { target._layer.on(type, handler); }
            },
            MapTypeId: names(['ROADMAP', 'SATELLITE', 'HYBRID', 'TERRAIN']),
            MapTypeControlStyle: names(['DEFAULT', 'DROPDOWN_MENU', 'HORIZONTAL_BAR']),
            GeocoderStatus: names(['OK', 'ZERO_RESULTS']),
            DirectionsStatus: names(['OK', 'NOT_FOUND', 'ZERO_RESULTS']),
            TravelMode: names(['DRIVING', 'WALKING', 'BICYCLING'])
        }
    };
})();
